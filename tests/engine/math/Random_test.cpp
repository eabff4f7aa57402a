/*
 * Checks the seeded random generator for repeatability, bounds and spread. Its state is shared by
 * all callers of the static functions, so each test calls InitState before drawing, and its
 * results then depend on the seed and the order of its draws. Integer ranges leave the maximum
 * out, while float ranges and value() can reach both ends. The statistical limits are wide, and
 * with fixed seeds the outcome is the same on every run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

using engine::Random;

namespace {

// A few draws of every kind, in a fixed order.
std::vector<double> Draws() {
    // A double holds these ints and floats exactly, so comparing two lists compares the draws bit
    // for bit in value.
    std::vector<double> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::Range(-2.5f, 7.0f));
        draws.push_back(Random::value());
    }
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    Random::InitState(42);
    const std::vector<double> first = Draws();
    Random::InitState(43);
    const std::vector<double> other = Draws();
    Random::InitState(42);  // on a generator in use: the earlier state is gone
    EXPECT_EQ(Draws(), first);
    EXPECT_NE(other, first);
}

// One range with the results it may give. An empty or reversed range yields min, so {5, 0} allows
// 5 alone. For {0, 10000} everyValue is false: 20000 draws average two per value, and many values
// would not turn up at all.
struct IntCase {
    int min;
    int max;
    int lowest;       // the smallest value allowed
    int highest;      // the largest value allowed
    bool everyValue;  // each value of [lowest, highest] comes up, about equally often
};

class RandomIntRange : public testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, StaysInsideItsBoundsWithTheMaximumLeftOut) {
    const IntCase c = GetParam();
    Random::InitState(7);
    constexpr int kDraws = 20000;
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int drawn = Random::Range(c.min, c.max);
        ASSERT_GE(drawn, c.lowest);
        ASSERT_LE(drawn, c.highest);
        ++seen[drawn];
    }
    if (c.everyValue) {
        // Widened before subtracting, because the size of a wide range does not fit in an int.
        const auto values = static_cast<std::int64_t>(c.highest) - c.lowest + 1;
        ASSERT_EQ(static_cast<std::int64_t>(seen.size()), values);
        // For {-10, 10} there are 20 values, so each should come up about 1000 times, and 800 to
        // 1200 is accepted.
        const double expected = static_cast<double>(kDraws) / static_cast<double>(values);
        for (const auto& [value, count] : seen)
            EXPECT_NEAR(count, expected, expected * 0.2) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomIntRange,
    testing::Values(IntCase{0, 10, 0, 9, true}, IntCase{-10, 10, -10, 9, true}, IntCase{0, 3, 0, 2, true},
                    IntCase{0, 10000, 0, 9999, false}, IntCase{5, 6, 5, 5, true}, IntCase{5, 5, 5, 5, true},
                    IntCase{5, 0, 5, 5, true}, IntCase{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1, true},
                    IntCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false}),
    [](const testing::TestParamInfo<IntCase>& info) {
        // Test names may not contain a minus sign, so {-10, 10} becomes FromMinus10To10. Negating
        // in long long matters for INT_MIN, whose positive counterpart does not fit in an int.
        auto name = [](int v) {
            return v < 0 ? "Minus" + std::to_string(-static_cast<long long>(v)) : std::to_string(v);
        };
        return "From" + name(info.param.min) + "To" + name(info.param.max);
    });

// The span of this range is larger than INT_MAX, so computing it in int would overflow. About 500
// draws of each sign are expected; a zero counts for neither.
TEST(Random, TheWholeIntRangeGivesNegativeAndPositiveValues) {
    Random::InitState(11);
    int negative = 0;
    int positive = 0;
    for (int i = 0; i < 1000; ++i) {
        const int drawn = Random::Range(INT_MIN, INT_MAX);
        negative += drawn < 0;
        positive += drawn > 0;
    }
    EXPECT_GT(negative, 400);
    EXPECT_GT(positive, 400);
}

// Bounds for a float draw. They may be equal or reversed, so the test sorts them before checking.
struct FloatRange {
    float min;
    float max;
};

class RandomFloatRange : public testing::TestWithParam<FloatRange> {};

TEST_P(RandomFloatRange, StaysBetweenItsBounds) {
    const FloatRange c = GetParam();
    const float lowest = std::min(c.min, c.max);
    const float highest = std::max(c.min, c.max);
    Random::InitState(3);
    // Both trackers start at the opposite end, so the draws have to pull them apart.
    float smallest = highest;
    float largest = lowest;
    for (int i = 0; i < 20000; ++i) {
        const float drawn = Random::Range(c.min, c.max);
        ASSERT_GE(drawn, lowest);
        ASSERT_LE(drawn, highest);
        smallest = std::min(smallest, drawn);
        largest = std::max(largest, drawn);
    }
    // Spread over the whole span, not stuck at one end.
    EXPECT_LE(smallest, lowest + (highest - lowest) * 0.01f);
    // For {0, 360} some draw must reach 356.4 or more and another 3.6 or less. For {2, 2} both
    // limits collapse to 2.
    EXPECT_GE(largest, highest - (highest - lowest) * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomFloatRange,
                         testing::Values(FloatRange{0, 1}, FloatRange{-5, 5}, FloatRange{0.1f, 0.7f},
                                         FloatRange{0, 360}, FloatRange{3, -1}, FloatRange{2, 2}));

// Seeds whose first draw lands on the last and the first step of the grid.
constexpr int kSeedOfTheTopStep = 2168589;
// Both seeds fit the present generator only; a change to its algorithm or seeding means searching
// for new ones.
constexpr int kSeedOfTheBottomStep = 7343654;

// Each check seeds again because a draw moves the state on. The top step gives exactly the second
// argument, even when it is the smaller one, as with 2 and -3.5; the bottom step gives the first.
TEST(Random, BothEndsOfTheFloatRangesCanComeUp) {
    Random::InitState(kSeedOfTheTopStep);
    EXPECT_EQ(Random::value(), 1.0f);
    Random::InitState(kSeedOfTheTopStep);
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 2.0f);
    Random::InitState(kSeedOfTheTopStep);
    EXPECT_EQ(Random::Range(2.0f, -3.5f), -3.5f);

    Random::InitState(kSeedOfTheBottomStep);
    EXPECT_EQ(Random::value(), 0.0f);
    Random::InitState(kSeedOfTheBottomStep);
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 0.0f);
}

TEST(Random, ValueStaysInsideZeroToOne) {
    Random::InitState(5);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float drawn = Random::value();
        ASSERT_GE(drawn, 0.0f);
        ASSERT_LE(drawn, 1.0f);
        sum += drawn;
    }
    // The mean of 20000 even draws strays from 0.5 by about 0.002, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

}  // namespace
