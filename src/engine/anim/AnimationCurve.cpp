/*
 * Holds a curve's keys and evaluates them. The constructor refuses keys that are not finite or not
 * in order, and Evaluate relies on that: it searches by bisection and divides by the gap between
 * two keys without checking again.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const Keyframe& key = keys_[i];
        if (!std::isfinite(key.time) || !std::isfinite(key.value) || !std::isfinite(key.inTangent) ||
            !std::isfinite(key.outTangent))
            throw AnimationCurveError("key " + std::to_string(i) + " holds a number that is not finite");
        // Equal times are refused too, which keeps the span in Evaluate above zero.
        if (i > 0 && !(keys_[i - 1].time < key.time))
            throw AnimationCurveError("key " + std::to_string(i) + " at time " + std::to_string(key.time) +
                                      " does not come after key " + std::to_string(i - 1) + " at time " +
                                      std::to_string(keys_[i - 1].time) + " (keys in increasing time order)");
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that NaN, for which every comparison is false, also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last key, so the result is neither begin
    // nor end and both neighbours exist.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per time unit, so the span scales them to s. From (0.25, 1.5) to (0.5,
    // 1) with zero tangents, time 0.375 gives s = 0.5, both value weights 0.5, and the result
    // 1.25.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * a.outTangent * span +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * b.inTangent * span;
}

}  // namespace engine
