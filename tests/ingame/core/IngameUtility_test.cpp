/*
 * Checks weighted lotteries and the drag formulas against worked numbers. PickByWeight is tested
 * with given draws, so its boundary rules are fixed without chance. The shared lottery is then
 * compared with a MyRandom of equal seed, and the local one is judged by its hit rates under the
 * engine's random numbers. The drag tests share no state with the lotteries.
 */
#include "ingame/core/IngameUtility.h"

#include "engine/math/Random.h"
#include "ingame/core/MyRandom.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector2;

namespace {

// An empty list gives no index and must leave the shared generator unstepped, or peers that skip
// the call would fall out of step.
TEST(IngameUtility, EmptyLotteriesReportNoIndex) {
    MyRandom random(1);
    const MyRandom before = random;
    EXPECT_EQ(IngameUtility::LotteryByWeights({}), std::nullopt);
    EXPECT_EQ(IngameUtility::LotteryByWeightsForMultiplay(random, {}), std::nullopt);
    EXPECT_EQ(random.w, before.w);
}

TEST(IngameUtility, ABoundaryValueBelongsToTheNextEntryAndThePastTheEndValueToTheLast) {
    struct Case {
        std::vector<int> weights;
        int drawn;
        int index;
    };
    // Weights {2, 3} split the draws 0 to 4 into 0-1 for index 0 and 2-4 for index 1. A zero
    // weight covers no draw, so {0, 1} with draw 0 goes to index 1.
    const Case cases[] = {
        {{2, 3}, 0, 0}, {{2, 3}, 1, 0},    {{2, 3}, 2, 1}, {{2, 3}, 4, 1},
        {{0, 1}, 0, 1}, {{0, 0, 0}, 0, 2}, {{3, 0}, 2, 0}, {{1, 1}, 2, 1},  // the whole total: the last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IngameUtility::PickByWeight<int>(c.weights, c.drawn), c.index) << c.drawn;
    }
    const std::vector<float> halves{1.0f, 1.0f};
    EXPECT_EQ(IngameUtility::PickByWeight<float>(halves, 2.0f), 1);
    EXPECT_EQ(IngameUtility::PickByWeight<float>(halves, 0.999f), 0);
}

TEST(IngameUtility, TheSharedLotteryStepsItsGeneratorOnlyForASumOfTwoOrMore) {
    // These sums are 1, 0 and 1, too small for Range to step the generator, and in each list the
    // last index wins.
    const std::vector<std::vector<int>> noStep{{0, 1}, {0, 0, 0}, {1}};
    for (const auto& weights : noStep) {
        MyRandom random(9);
        const std::uint32_t before = random.w;
        const auto index = IngameUtility::LotteryByWeightsForMultiplay(random, weights);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(*index, static_cast<int>(weights.size()) - 1);
        EXPECT_EQ(random.w, before);
    }
    // (2, 3): the generator's Range(0, 5) decides, so peers of one seed agree draw for draw.
    MyRandom lottery(4);
    MyRandom reference(4);
    for (int i = 0; i < 50; ++i) {
        const int drawn = reference.Range(0, 5);
        EXPECT_EQ(IngameUtility::LotteryByWeightsForMultiplay(lottery, std::vector<int>{2, 3}),
                  drawn < 2 ? 0 : 1);
    }
    // The sum 3 draws only 0 to 2, all below the first weight, so a trailing zero weight is not
    // picked.
    MyRandom never(4);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(IngameUtility::LotteryByWeightsForMultiplay(never, std::vector<int>{3, 0}), 0);
    }
}

TEST(IngameUtility, LocalLotteriesFollowTheEngineDraws) {
    engine::Random::InitState(11);
    int hits[3] = {};
    // Of the total 4 the outer weights hold 1 and 3, hence the shares 0.25 and 0.75. Over 4000
    // draws the 0.04 tolerance is several standard deviations.
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    for (int i = 0; i < 4000; ++i) {
        const auto index = IngameUtility::LotteryByWeights(weights);
        ASSERT_TRUE(index.has_value());
        ++hits[*index];
        EXPECT_TRUE(IngameUtility::Lottery(1.0f));
    }
    EXPECT_EQ(hits[1], 0);
    EXPECT_NEAR(hits[0] / 4000.0, 0.25, 0.04);
    EXPECT_NEAR(hits[2] / 4000.0, 0.75, 0.04);
}

TEST(IngameUtility, SpeedsAndDragRates) {
    // 6 units a second spread over 60 frames is 0.1 units a frame.
    EXPECT_FLOAT_EQ(IngameUtility::GetFrameTimeSpeedByUnitPerSec(6.0f), 0.1f);
    EXPECT_FLOAT_EQ(IngameUtility::CalcAntiDragRateForVelocity(2.0f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(IngameUtility::CalcVelocityInDrag(2.0f, 0.5f, 3.0f), 6.0f);
    EXPECT_FLOAT_EQ(IngameUtility::CalcAntiDragRateForImpulsForce(2.0f, 3.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(IngameUtility::CalcImpulsForceInDrag(2.0f, 3.0f, 0.5f, 4.0f, 1.0f), 15.0f);
}

TEST(IngameUtility, TheDragImpulseCancelsDragAndSuppliesOnlyTheMissingSpeed) {
    struct Case {
        Vector2 target, current, expected;
    };
    const float k = 0.25f;
    const float m = 3.0f;
    // Each expectation is k times the target plus m times the speed missing along the target. In
    // the third case 3 units are missing but the boost stops at 2, giving 0.5 + 6. In the last,
    // the sideways speed of 3 neither counts nor is cancelled.
    const Case cases[] = {
        {{0, 0}, {5, -2}, {0, 0}},              // no target: nothing
        {{2, 0}, {2, 0}, {2 * k, 0}},           // at speed: the drag term alone
        {{2, 0}, {-1, 0}, {2 * k + 2 * m, 0}},  // boost capped at the target speed
        {{2, 0}, {1, 0}, {2 * k + 1 * m, 0}},   // the missing unit
        {{2, 0}, {4, 0}, {2 * k, 0}},           // faster: never braking
        {{0, 2}, {3, 0}, {0, 2 * k + 2 * m}},   // across: the whole target speed missing
    };
    for (const Case& c : cases) {
        const Vector2 impulse = IngameUtility::CalcImpulsForceInDrag(k, m, c.target, c.current);
        EXPECT_FLOAT_EQ(impulse.x, c.expected.x);
        EXPECT_FLOAT_EQ(impulse.y, c.expected.y);
    }
}

}  // namespace
