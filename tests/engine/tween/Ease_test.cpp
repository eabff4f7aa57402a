/*
 * Checks the easing curves as pure functions of a progress value t. A table of curve, t and
 * expected result drives one parameterized test, which is instantiated twice: with hand-picked
 * values, including t outside 0 to 1, and with points on both sides of the middle. A separate loop
 * over the enum checks the two ends of the curves, where a formula alone can be slightly off.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Easing;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Adds nothing of its own; TEST_P needs a class that carries the parameter, and both tables below
// instantiate this one.
class EaseCases : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCases, EvaluatesTheCurve) {
    const auto& c = GetParam();
    // The tolerance has to cover the rounding of the table, where sin(45 degrees), for example, is
    // written as 0.70711.
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

// InOutQuad shows both halves: at 0.25 it is 2 * 0.25 * 0.25 = 0.125, and at 0.75 it is 1 - 2 *
// 0.25 * 0.25 = 0.875. The Back curves leave the range 0 to 1 on purpose. The last two cases show
// that t is clamped: InQuad at 2 gives 1, not 4.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCases,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                    EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                    EaseCase{Ease::OutSine, 0.5f, 0.70711f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                    EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                    EaseCase{Ease::Linear, -1.0f, 0.0f}, EaseCase{Ease::InQuad, 2.0f, 1.0f}));

// Every curve inside its span, on both sides of the middle (both halves of the InOut curves, every
// arc of the bounce), against the curve's formula evaluated in double precision.
INSTANTIATE_TEST_SUITE_P(
    InnerPoints, EaseCases,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::Linear, 0.7f, 0.7f},
                    EaseCase{Ease::InSine, 0.3f, 0.1089935f}, EaseCase{Ease::InSine, 0.7f, 0.5460095f},
                    EaseCase{Ease::OutSine, 0.3f, 0.4539905f}, EaseCase{Ease::OutSine, 0.7f, 0.8910065f},
                    EaseCase{Ease::InOutSine, 0.3f, 0.2061074f}, EaseCase{Ease::InOutSine, 0.7f, 0.7938926f},
                    EaseCase{Ease::InQuad, 0.3f, 0.09f}, EaseCase{Ease::InQuad, 0.7f, 0.49f},
                    EaseCase{Ease::OutQuad, 0.3f, 0.51f}, EaseCase{Ease::OutQuad, 0.7f, 0.91f},
                    EaseCase{Ease::InOutQuad, 0.3f, 0.18f}, EaseCase{Ease::InOutQuad, 0.7f, 0.82f},
                    EaseCase{Ease::InCubic, 0.3f, 0.027f}, EaseCase{Ease::InCubic, 0.7f, 0.343f},
                    EaseCase{Ease::OutCubic, 0.3f, 0.657f}, EaseCase{Ease::OutCubic, 0.7f, 0.973f},
                    EaseCase{Ease::InOutCubic, 0.3f, 0.108f}, EaseCase{Ease::InOutCubic, 0.7f, 0.892f},
                    EaseCase{Ease::InQuart, 0.3f, 0.0081f}, EaseCase{Ease::InQuart, 0.7f, 0.2401f},
                    EaseCase{Ease::OutQuart, 0.3f, 0.7599f}, EaseCase{Ease::OutQuart, 0.7f, 0.9919f},
                    EaseCase{Ease::InOutQuart, 0.3f, 0.0648f}, EaseCase{Ease::InOutQuart, 0.7f, 0.9352f},
                    EaseCase{Ease::InExpo, 0.3f, 0.0078125f}, EaseCase{Ease::InExpo, 0.7f, 0.125f},
                    EaseCase{Ease::OutExpo, 0.3f, 0.875f}, EaseCase{Ease::OutExpo, 0.7f, 0.9921875f},
                    EaseCase{Ease::InOutExpo, 0.3f, 0.03125f}, EaseCase{Ease::InOutExpo, 0.7f, 0.96875f},
                    EaseCase{Ease::InBack, 0.3f, -0.08019954f}, EaseCase{Ease::InBack, 0.7f, 0.09286774f},
                    EaseCase{Ease::OutBack, 0.3f, 0.9071323f}, EaseCase{Ease::OutBack, 0.7f, 1.0802f},
                    EaseCase{Ease::InOutBack, 0.3f, -0.07883348f}, EaseCase{Ease::InOutBack, 0.7f, 1.078833f},
                    EaseCase{Ease::OutBounce, 0.2f, 0.3025f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                    EaseCase{Ease::OutBounce, 0.8f, 0.94f}, EaseCase{Ease::OutBounce, 0.95f, 0.9845312f},
                    EaseCase{Ease::OutElastic, 0.3f, 0.875f}, EaseCase{Ease::OutElastic, 0.7f, 1.003906f}));

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enum values running from 0 without gaps and on OutElastic being the last. A
    // curve added after it is not covered until this bound is moved.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        // The tolerance is tighter here than in the tables. InExpo follows 2^(10t - 10), which at
        // 0 would give about 0.00098 and fail, so such curves need exact end values.
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
}

}  // namespace
