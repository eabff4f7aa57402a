/*
 * Checks the angle, time stamp and segment helpers on small inputs with known answers. The cases
 * gather where such helpers go wrong: the 360 degree seam, the 32-bit wrap and segments that
 * merely touch. Each call stands alone, with no state kept between them.
 */
#include "ingame/core/MathMisc.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(MathMisc, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(MathMisc::CalcAngle(Vector3(0, 1, 0)), 90.0f);
    EXPECT_FLOAT_EQ(MathMisc::CalcAngle(Vector3(-1, 0, 0)), 180.0f);
    // The angle runs from the first point to the second: the difference (0, -1) points down, hence
    // -90.
    EXPECT_FLOAT_EQ(MathMisc::CalcAngle(Vector3(1, 1, 0), Vector3(1, 0, 0)), -90.0f);
}

TEST(MathMisc, TimeStampDifferencesInFrameUnits) {
    // 500 units make 30 frames, which fits milliseconds at 60 frames a second.
    EXPECT_FLOAT_EQ(MathMisc::CalcDiffTimeStamp(1500, 1000), 30.0f);
    EXPECT_FLOAT_EQ(MathMisc::CalcDiffTimeStamp(1000, 1500), -30.0f);
    // Across the 32-bit wrap the difference stays the small one.
    EXPECT_FLOAT_EQ(MathMisc::CalcDiffTimeStamp(INT_MIN + 499, INT_MAX), 30.0f);
    EXPECT_FLOAT_EQ(MathMisc::CalcLateFrames(1500, 1000), 30.0f);
    EXPECT_FLOAT_EQ(MathMisc::CalcLateFrames(1000, 1500), 0.0f) << "a stamp ahead is not late";
    // INT_MIN + 499 lies 500 steps after INT_MAX, so lateness must be judged on the wrapped
    // difference, not by comparing the stamps.
    EXPECT_FLOAT_EQ(MathMisc::CalcLateFrames(INT_MIN + 499, INT_MAX), 30.0f);
}

TEST(MathMisc, ClampedDeltaAngleTakesTheShortWayWithinItsLimit) {
    struct Case {
        float a, b, max, expected;
    };
    // From 350 to 10 the raw -340 becomes 20. A half turn counts as positive before the limit cuts
    // it to 90.
    const Case cases[] = {{350, 10, 45, 20},  {10, 350, 45, -20}, {0, 180, 90, 90},
                          {0, 270, 180, -90}, {0, 100, 30, 30},   {0, -100, 30, -30}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathMisc::ClampedDeltaAngle(c.a, c.b, c.max), c.expected) << c.a << " " << c.b;
    }
}

TEST(MathMisc, OnlyProperCrossingsCount) {
    struct Case {
        Vector2 s1, e1, s2, e2;
        bool crossing;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},  {{0, 0}, {1, 0}, {1, 0}, {2, 1}, false},  // shared end point
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},  // collinear overlap
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, false},  // parallel
        {{0, 0}, {1, 1}, {0, 3}, {3, 2}, false},  // the lines cross beyond the segments
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathMisc::IsCrossing(c.s1, c.e1, c.s2, c.e2), c.crossing);
    }
    EXPECT_FLOAT_EQ(MathMisc::Cross(Vector2(1, 0), Vector2(0, 1)), 1.0f);
}

}  // namespace
