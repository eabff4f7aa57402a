/*
 * Checks staking levels and weekly rewards, first on rows built by hand and then on the sample
 * tables. The two tables meet through the level number: a reward row holds a start and an end
 * level, and a staking level's id is tested against that range. List lookups hand back pointers to
 * rows, so the lists stay in named locals for as long as the results are read.
 */
#include "masterdata/tables/NftTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SampleTableReader.h"

using namespace KorvoMasterData;

namespace {

// effect_num counts hundredths of a percent, so 250 reads back as 2.5 percent. Tests that look
// only at experience leave it at 0.
MasterStakingLevel StakingLevel(int id, int totalExp, int effectNum = 0) {
    MasterStakingLevel level;
    level.id = id;
    level.total_exp = totalExp;
    level.effect_num = effectNum;
    return level;
}

MasterNftStakingWeeklyReward Weekly(int id, int start, int end) {
    MasterNftStakingWeeklyReward reward;
    reward.id = id;
    reward.start_staking_level = start;
    reward.end_staking_level = end;
    return reward;
}

}  // namespace

// Both bounds are inclusive: 1..5 covers 5 but not 6, and 3..3 covers level 3 alone. An end of 0
// removes only the upper bound, so 3..0 covers 1000 and still leaves out 2.
TEST(MasterNftStakingWeeklyReward, ARewardCoversItsLevelRangeWithZeroAsNoUpperBound) {
    struct Case {
        int start;
        int end;
        int level;
        bool covered;
    };
    const Case cases[] = {{3, 0, 2, false}, {3, 0, 3, true}, {3, 0, 4, true},  {3, 0, 1000, true},
                          {3, 3, 2, false}, {3, 3, 3, true}, {3, 3, 4, false}, {1, 5, 5, true},
                          {1, 5, 6, false}, {0, 0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Weekly(1, c.start, c.end).IsForLevel(c.level), c.covered)
            << c.start << ".." << c.end << " at " << c.level;
}

// Comparing whole id vectors checks the order as well as the choice of rows. Level 3 lies in rows
// 1, 3 and 4, while level 0 is below each start and gets an empty list.
TEST(MasterNftStakingWeeklyReward, TheRewardsOfALevelAreTheCoveringRowsInLoadOrder) {
    const MasterList<MasterNftStakingWeeklyReward> rewards = {Weekly(1, 3, 0), Weekly(2, 1, 2),
                                                              Weekly(3, 3, 3), Weekly(4, 1, 0)};
    struct Case {
        int level;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{1, {2, 4}}, Case{3, {1, 3, 4}}, Case{4, {1, 4}}, Case{0, {}}}) {
        std::vector<int> ids;
        for (const MasterNftStakingWeeklyReward* reward :
             MasterNftStakingWeeklyReward::GetRewardsForLevel(rewards, c.level))
            ids.push_back(reward->id);
        EXPECT_EQ(ids, c.ids) << c.level;
    }
}

// Gained is the experience minus the level's own total, and required is the distance from that
// total to the next one. Level 2 with 130 gives 130 - 100 = 30 of 250 - 100 = 150.
TEST(MasterStakingLevel, ProgressRunsBetweenTotalsAndEndsAtTheMaximumLevel) {
    const MasterList<MasterStakingLevel> levels = {StakingLevel(2, 100), StakingLevel(3, 250),
                                                   StakingLevel(4, 500)};
    struct Case {
        int level;
        int experience;
        std::optional<StakingProgress> progress;
    };
    const Case cases[] = {
        {2, 130, StakingProgress{30, 150}},
        {3, 250, StakingProgress{0, 250}},
        {1, 40, StakingProgress{40, 100}},  // no row for the level: experience over the next total
        {4, 600, std::nullopt},             // maximum level
    };
    for (const Case& c : cases) {
        const auto progress = MasterStakingLevel::GetProgress(levels, c.level, c.experience);
        ASSERT_EQ(progress.has_value(), c.progress.has_value()) << c.level;
        if (!progress) continue;
        EXPECT_EQ(progress->gained, c.progress->gained) << c.level;
        EXPECT_EQ(progress->required, c.progress->required) << c.level;
    }
}

TEST(MasterStakingLevel, TheBonusIsShownInPercentAndLevelsListByLevel) {
    EXPECT_FLOAT_EQ(StakingLevel(1, 0, 250).GetBonusPercent(), 2.5f);
    EXPECT_FLOAT_EQ(StakingLevel(1, 0, 1000).GetBonusPercent(), 10.0f);
    const MasterList<MasterStakingLevel> levels = {StakingLevel(3, 250), StakingLevel(1, 0),
                                                   StakingLevel(2, 100)};
    const auto ordered = MasterStakingLevel::GetOrdered(levels);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0]->id, 1);
    EXPECT_EQ(ordered[1]->id, 2);
    EXPECT_EQ(ordered[2]->id, 3);
    // The address is compared, so Get must return the row inside the list and not a copy. Id 2
    // sits at index 2 because the rows were loaded in the order 3, 1, 2.
    EXPECT_EQ(MasterStakingLevel::Get(levels, 2), &levels[2]);
    EXPECT_EQ(MasterStakingLevel::Get(levels, 5), nullptr);
}

TEST(MasterStakingLevel, TheSampleLevelsRiseAndEveryLevelHasAWeeklyReward) {
    using masterdatatest::ReadSampleTable;
    const auto levels = ReadSampleTable<MasterStakingLevel>("master_staking_levels");
    const auto rewards = ReadSampleTable<MasterNftStakingWeeklyReward>("master_nft_staking_weekly_rewards");
    const auto ordered = MasterStakingLevel::GetOrdered(levels);
    ASSERT_FALSE(ordered.empty());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i > 0) {
            // Totals must rise strictly, because two equal totals would leave a level with 0
            // experience required.
            EXPECT_GT(ordered[i]->total_exp, ordered[i - 1]->total_exp);
        }
        EXPECT_FALSE(MasterNftStakingWeeklyReward::GetRewardsForLevel(rewards, ordered[i]->id).empty());
    }
    // The last level has no following total to measure against, so the result is empty even with
    // experience 0.
    EXPECT_FALSE(MasterStakingLevel::GetProgress(levels, ordered.back()->id, 0).has_value());
    EXPECT_EQ(masterdatatest::ReadSampleTable<MasterNftRank>("master_nft_ranks").size(), 3u);
}
