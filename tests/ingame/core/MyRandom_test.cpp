/*
 * Pins the generator's exact output, since peers with one seed must draw the same values.
 * Reference numbers fix the seeding and the first draws. The other tests fix how ranges use a draw
 * and when they step the state, comparing all four state words where a step matters.
 */
#include "ingame/core/MyRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Takes the generator by reference, so the draws advance the caller's state.
std::vector<int> Ranges(MyRandom& random, int count, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Range(min, max));
    }
    return values;
}

struct State {
    std::uint32_t x, y, z, w;
};

State StateOf(const MyRandom& random) {
    return {random.x, random.y, random.z, random.w};
}

void ExpectState(const MyRandom& random, State expected) {
    EXPECT_EQ(random.x, expected.x);
    EXPECT_EQ(random.y, expected.y);
    EXPECT_EQ(random.z, expected.z);
    EXPECT_EQ(random.w, expected.w);
}

TEST(MyRandom, SeedZeroGivesItsReferenceStateAndValues) {
    MyRandom random(0);
    ExpectState(random, {0u, 1u, 3266489918u, 4196247751u});
    EXPECT_EQ(random.GetNext(), 4196251524u);
    EXPECT_EQ(random.GetNext(), 4196245710u);
    EXPECT_EQ(random.GetNext(), 2911445741u);
}

TEST(MyRandom, SeedOneGivesItsReferenceStateValueAndRanges) {
    MyRandom random(1);
    // These first three words are the last three of seed 0: each word is derived from the one
    // before it, starting at the seed.
    ExpectState(random, {1u, 3266489918u, 4196247751u, 3928389996u});
    EXPECT_EQ(random.GetNext(), 3928386593u);
    MyRandom ranges(1);
    // A new generator is needed because the first has already stepped. Its first draw, 3928386593,
    // is -366580703 as a signed value, and the magnitude modulo 100 gives 3; unsigned it would
    // give 93.
    EXPECT_EQ(Ranges(ranges, 5, 0, 100), (std::vector<int>{3, 43, 16, 22, 98}));
}

TEST(MyRandom, Seed12345GivesItsReferenceRanges) {
    MyRandom random(12345);
    EXPECT_EQ(Ranges(random, 5, 0, 100), (std::vector<int>{75, 12, 39, 34, 81}));
}

TEST(MyRandom, SpansBelowTwoReturnTheMinimumWithoutAStep) {
    struct Case {
        int min, max;
        float fmin, fmax;
    };
    // The integer spans are 1, 0 and -5. The maximum is exclusive, so 5 to 6 holds only 5, and
    // reversed bounds also return the minimum.
    for (const Case c : {Case{5, 6, 2.0f, 2.0f}, Case{5, 5, 2.0f, 2.0f}, Case{5, 0, 2.0f, 2.0f}}) {
        MyRandom random(7);
        const State before = StateOf(random);
        EXPECT_EQ(random.Range(c.min, c.max), c.min);
        EXPECT_EQ(random.Rangef1000(c.fmin, c.fmax), 2.0f);
        ExpectState(random, before);
    }
}

TEST(MyRandom, RangeAndRangef1000StayWithinTheirBoundsAndReachThem) {
    MyRandom random(99);
    bool lowest = false;
    bool highest = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-10, 10);
        ASSERT_GE(value, -10);
        ASSERT_LE(value, 9);
        lowest |= value == -10;
        highest |= value == 9;
    }
    EXPECT_TRUE(lowest && highest);

    bool half = false;
    bool one = false;
    for (int i = 0; i < 5000; ++i) {
        // Here the upper bound is included, unlike in Range: the steps of a thousandth run from
        // 500 to 1000.
        const float value = random.Rangef1000(0.5f, 1.0f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 1.0f);
        half |= value == 0.5f;
        one |= value == 1.0f;
    }
    EXPECT_TRUE(half && one);
}

TEST(MyRandom, BoundsBeyondTheIntegerGridSaturate) {
    MyRandom random(8);
    // 1e9 times 1000 does not fit an int, so both bounds become INT_MAX.
    const float huge = random.Rangef1000(1e9f, 1e9f);  // both bounds saturate: an empty span
    EXPECT_FLOAT_EQ(huge, static_cast<float>(INT_MAX) / 1000.0f);
    // NaN bounds count as 0 instead of reaching an undefined conversion to int.
    EXPECT_EQ(random.Rangef1000(std::nanf(""), std::nanf("")), 0.0f);
}

TEST(MyRandom, EachRangeWithASpanTakesExactlyOneStep) {
    MyRandom ranged(3);
    MyRandom stepped(3);
    ranged.Range(0, 2);
    ranged.Rangef1000(0.0f, 1.0f);
    stepped.GetNext();
    stepped.GetNext();
    // Two ranges must match two plain steps, so peers stay aligned whatever kind of range they
    // draw.
    ExpectState(ranged, StateOf(stepped));
}

TEST(MyRandom, SetSeedOnAUsedGeneratorRestartsItsSequence) {
    MyRandom used(5);
    used.GetNext();
    used.Range(0, 1000);
    used.SetSeed(77);
    MyRandom fresh(77);
    // The wide range makes it very unlikely that two different sequences would agree on ten
    // values.
    EXPECT_EQ(Ranges(used, 10, 0, 1 << 30), Ranges(fresh, 10, 0, 1 << 30));
}

TEST(MyRandom, TheMostNegativeDrawCountsAsItsMagnitude) {
    MyRandom random(0);
    random.x = 0;                      // no contribution from the oldest word
    random.w = 0x80001000u;            // w ^ (w >> 19) == 0x80000000
    // As a signed int this draw is INT_MIN, whose negation overflows, and a plain signed remainder
    // would give -2, below the minimum.
    EXPECT_EQ(random.Range(0, 3), 2);  // 2^31 mod 3
    EXPECT_EQ(random.w, 0x80000000u);
}

}  // namespace
