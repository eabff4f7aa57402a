#pragma once
// A curve of keys (time, value, in and out tangent) evaluated by cubic Hermite interpolation
// between neighbouring keys; before the first key it holds the first value, after the last the
// last value. A curve without keys is 0 everywhere. Its template form: AnimationCurveField.h.
#include <stdexcept>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per time unit) on the arriving and the leaving side of the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurveError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in strictly increasing time order, every number finite; otherwise AnimationCurveError
    // saying which key is refused and why.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The value at `time`; a time that is not a number gives the first key's value.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
