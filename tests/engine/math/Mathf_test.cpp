/*
 * Checks the scalar math helpers, mostly through tables of inputs and expected results whose rows
 * are the edge cases: halves, negative values, empty ranges, infinities and NaN. Float results
 * that need a few units of rounding slack go through ExpectAll, while integer and boolean results
 * are compared exactly. The damping test differs in that it runs a simulation and checks
 * properties of every step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using engine::Mathf;

namespace {

struct FloatCase {
    std::string name;
    // Stored as a function so that the call happens inside ExpectAll, under the trace that names
    // the case.
    std::function<float()> compute;
    float expected;
};

// A failing case does not stop the rest. The comparison accepts 4 units in the last place and
// treats -0 as equal to 0.
void ExpectAll(const std::vector<FloatCase>& cases) {
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.compute(), c.expected);
    }
}

}  // namespace

// 2.5 goes to 2 and 3.5 to 4, so halves do not drift upwards as they would if they were always
// rounded away from zero. 8388607.5 is the largest float that still has a fraction; from 2^23 on,
// floats are whole numbers.
TEST(MathfTest, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        float value;
        int expected;
    } cases[] = {
        {2.5f, 2},         {3.5f, 4}, {0.5f, 0}, {1.5f, 2},   {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {-3.5f, -4},       {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {-0.4f, 0}, {0.0f, 0},   {8388607.5f, 8388608},
        {1e9f, 1000000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected));
    }
}

// In C++ it is undefined to convert a float to int when the value does not fit, so the helpers
// have to handle 1e20, infinity and NaN before any cast.
TEST(MathfTest, FloorAndCeilToIntSaturateOutsideTheIntRangeAndMapNanToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();
    const struct {
        float value;
        int floor;
        int ceil;
        int round;
    } cases[] = {{-1.5f, -2, -1, -2},
                 {1.5f, 1, 2, 2},
                 {-0.0f, 0, 0, 0},
                 {1e20f, maxInt, maxInt, maxInt},
                 {-1e20f, minInt, minInt, minInt},
                 {nan, 0, 0, 0},
                 {Mathf::Infinity, maxInt, maxInt, maxInt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    }
}

// Repeat adds or removes whole lengths: -370 + 2 * 360 = 350, and a value equal to the length
// becomes 0. PingPong runs up and back over twice the length: with length 2, 5.5 wraps to 1.5, and
// -1 wraps to 3, which is 1 on the way back.
TEST(MathfTest, RepeatWrapsNegativeValuesIntoZeroToLength) {
    ExpectAll({
        {"Repeat(5, 3)", [] { return Mathf::Repeat(5.0f, 3.0f); }, 2.0f},
        {"Repeat(-1, 3)", [] { return Mathf::Repeat(-1.0f, 3.0f); }, 2.0f},
        {"Repeat(-3, 3)", [] { return Mathf::Repeat(-3.0f, 3.0f); }, 0.0f},
        {"Repeat(3, 3)", [] { return Mathf::Repeat(3.0f, 3.0f); }, 0.0f},
        {"Repeat(-370, 360)", [] { return Mathf::Repeat(-370.0f, 360.0f); }, 350.0f},
        {"Repeat(7.5, 2.5)", [] { return Mathf::Repeat(7.5f, 2.5f); }, 0.0f},
        // A tiny negative value rounds to length in float; the result stays below length.
        {"Repeat(-1e-8, 360)", [] { return Mathf::Repeat(-1e-8f, 360.0f); }, 0.0f},
        {"PingPong(0, 2)", [] { return Mathf::PingPong(0.0f, 2.0f); }, 0.0f},
        {"PingPong(1, 2)", [] { return Mathf::PingPong(1.0f, 2.0f); }, 1.0f},
        {"PingPong(3, 2)", [] { return Mathf::PingPong(3.0f, 2.0f); }, 1.0f},
        {"PingPong(4, 2)", [] { return Mathf::PingPong(4.0f, 2.0f); }, 0.0f},
        {"PingPong(-1, 2)", [] { return Mathf::PingPong(-1.0f, 2.0f); }, 1.0f},
        {"PingPong(5.5, 2)", [] { return Mathf::PingPong(5.5f, 2.0f); }, 1.5f},
    });
}

// The result lies above -180 and up to 180, so a half turn is +180 whichever way it is written.
// From 10 to 350 the difference of 340 becomes 340 - 360 = -20.
TEST(MathfTest, DeltaAngleIsTheShortestSignedTurnInDegrees) {
    const struct {
        float current;
        float target;
        float expected;
    } cases[] = {{0, 90, 90},      {0, 270, -90},   {350, 10, 20}, {10, 350, -20},
                 {-170, 170, -20}, {170, -170, 20}, {0, 180, 180}, {0, -180, 180},
                 {720, -30, -30},  {-1080, 45, 45}, {30, 30, 0},   {0, 540, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.target));
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected);
    }
    // Half of the 20 degree turn is added to 350, and the sum is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The allowed 30 degrees exceed the turn of 20, so the target is returned as it was given, 10
    // and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

// Rows worth knowing: a reversed InverseLerp gives (12 - 20) / (10 - 20) = 0.8, an empty range
// gives 0 instead of dividing by zero, and the maximum of an empty list is 0. Sign returns 1 for
// both zeros, so it is never 0 here. SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
TEST(MathfTest, InterpolationAndClampingHelpers) {
    ExpectAll({
        {"Clamp below", [] { return Mathf::Clamp(-1.0f, 0.0f, 5.0f); }, 0.0f},
        {"Clamp above", [] { return Mathf::Clamp(6.0f, 0.0f, 5.0f); }, 5.0f},
        {"Clamp inside", [] { return Mathf::Clamp(2.5f, 0.0f, 5.0f); }, 2.5f},
        {"Clamp01", [] { return Mathf::Clamp01(1.5f); }, 1.0f},
        {"Lerp clamps t", [] { return Mathf::Lerp(0.0f, 10.0f, 2.0f); }, 10.0f},
        {"Lerp negative t", [] { return Mathf::Lerp(0.0f, 10.0f, -1.0f); }, 0.0f},
        {"LerpUnclamped", [] { return Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f); }, 20.0f},
        {"InverseLerp", [] { return Mathf::InverseLerp(10.0f, 20.0f, 15.0f); }, 0.5f},
        {"InverseLerp clamps", [] { return Mathf::InverseLerp(10.0f, 20.0f, 30.0f); }, 1.0f},
        {"InverseLerp reversed", [] { return Mathf::InverseLerp(20.0f, 10.0f, 12.0f); }, 0.8f},
        {"InverseLerp of an empty range", [] { return Mathf::InverseLerp(3.0f, 3.0f, 5.0f); }, 0.0f},
        {"MoveTowards step", [] { return Mathf::MoveTowards(0.0f, 10.0f, 3.0f); }, 3.0f},
        {"MoveTowards down", [] { return Mathf::MoveTowards(10.0f, 0.0f, 3.0f); }, 7.0f},
        {"MoveTowards arrives", [] { return Mathf::MoveTowards(0.0f, 10.0f, 20.0f); }, 10.0f},
        {"MoveTowards negative delta moves away", [] { return Mathf::MoveTowards(0.0f, 10.0f, -1.0f); },
         -1.0f},
        {"SmoothStep middle", [] { return Mathf::SmoothStep(0.0f, 10.0f, 0.5f); }, 5.0f},
        {"SmoothStep quarter", [] { return Mathf::SmoothStep(0.0f, 1.0f, 0.25f); }, 0.15625f},
        {"Sign of zero", [] { return Mathf::Sign(0.0f); }, 1.0f},
        {"Sign of negative zero", [] { return Mathf::Sign(-0.0f); }, 1.0f},
        {"Sign of negative", [] { return Mathf::Sign(-2.0f); }, -1.0f},
        {"Min of list",
         [] {
             return Mathf::Min({3.0f, -1.0f, 2.0f});
         },
         -1.0f},
        {"Max of list",
         [] {
             return Mathf::Max({3.0f, -1.0f, 2.0f});
         },
         3.0f},
        {"Max of empty list", [] { return Mathf::Max(std::initializer_list<float>{}); }, 0.0f},
        {"Atan2 of the diagonal", [] { return Mathf::Atan2(1.0f, 1.0f); }, Mathf::PI / 4.0f},
        {"Atan2 behind", [] { return Mathf::Atan2(0.0f, -1.0f); }, Mathf::PI},
        {"Deg2Rad of 180", [] { return 180.0f * Mathf::Deg2Rad; }, Mathf::PI},
        {"Rad2Deg of PI", [] { return Mathf::PI * Mathf::Rad2Deg; }, 180.0f},
        {"Sqrt", [] { return Mathf::Sqrt(2.25f); }, 1.5f},
        {"Log base 2", [] { return Mathf::Log(8.0f, 2.0f); }, 3.0f},
    });
    // The integer overloads are checked outside the table, whose cases return float.
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Min({4, 2, 9}), 2);
    EXPECT_EQ(Mathf::Abs(-3), 3);
}

// The tolerance grows with the values: at 1e6 a difference of 0.5 is accepted and 2 is not, while
// at 1 a difference of 0.00001 is already too much. Around zero only the tiny floor is left, which
// takes in Epsilon but not 1e-40. That value is subnormal, so the row needs subnormals not to be
// flushed to zero.
TEST(MathfTest, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    const struct {
        float a;
        float b;
        bool expected;
    } cases[] = {{1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},      {1e6f, 1e6f + 0.5f, true},
                 {1e6f, 1e6f + 2.0f, false}, {0.0f, Mathf::Epsilon, true}, {0.0f, 1e-40f, false},
                 {-1.0f, -1.0f, true},       {0.0f, -0.0f, true},          {1.0f, -1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " ~ " + std::to_string(c.b));
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathfTest, SmoothDampApproachesTheTargetWithoutOvershootAndWithinTheSpeedLimit) {
    const float dt = 1.0f / 60.0f;
    const struct { float maxSpeed; } cases[] = {{Mathf::Infinity}, {20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxSpeed);
        float value = 0.0f;
        // SmoothDamp updates the velocity by reference and needs it again at the next call, so it
        // is kept across the steps and starts at 0 for each case.
        float velocity = 0.0f;
        // 600 steps of 1/60 s are 10 s, long against the smoothing time of 0.3 s, so the value
        // must have settled by the end.
        for (int step = 0; step < 600; ++step) {
            const float previous = value;
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, c.maxSpeed, dt);
            ASSERT_GE(value, previous) << "step " << step;
            ASSERT_LE(value, 10.0f) << "step " << step;
            // At a limit of 20 a step may cover 20 / 60 = 0.333, with a small margin for rounding.
            // With an infinite limit this check always holds.
            ASSERT_LE(value - previous, c.maxSpeed * dt * 1.0001f) << "step " << step;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f);
    }
}

// A power of two is its own next power, and anything below 1 leads to 1. Zero must be ruled out
// explicitly by a bit test, since 0 & (0 - 1) is 0 as well. 1 << 30 is the largest power an int
// can hold.
TEST(MathfTest, PowersOfTwo) {
    const struct {
        int value;
        int next;
        bool isPower;
    } cases[] = {{-4, 1, false}, {0, 1, false},  {1, 1, true},     {2, 2, true},
                 {3, 4, false},  {64, 64, true}, {65, 128, false}, {1 << 30, 1 << 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    }
}
