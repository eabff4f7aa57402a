#pragma once
// Easing curves: progress t in [0, 1] to eased progress (0 -> 0, 1 -> 1; Back and Elastic
// overshoot in between).
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

class Easing {
  public:
    // Overshoot of the Back curves.
    static constexpr float kBackOvershoot = 1.70158f;
    // t is clamped to [0, 1].
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
