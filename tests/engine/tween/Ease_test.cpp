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

class EaseCases : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCases, EvaluatesTheCurve) {
    const auto& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCases,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                    EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                    EaseCase{Ease::OutSine, 0.5f, 0.70711f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                    EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                    EaseCase{Ease::Linear, -1.0f, 0.0f}, EaseCase{Ease::InQuad, 2.0f, 1.0f}));

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
}

}  // namespace
