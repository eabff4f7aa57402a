/*
 * Checks the arithmetic and the row lookups behind expedition rewards, quick expedition rewards
 * and the ways to pay for a quick expedition. Most tests build small row lists by hand and compare
 * returned pointers with addresses in those lists, so a lookup has to return the caller's own row
 * and not a copy. The last test runs the same methods on the sample tables and checks that the
 * data fits them.
 */
#include "masterdata/tables/ExpeditionTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SampleTableReader.h"
#include "masterdata/MasterDataManager.h"

using namespace KorvoMasterData;

namespace {

MasterExpeditionReward Reward(int id, int questId, int itemType, int minutes = 0, int num = 0) {
    MasterExpeditionReward row;
    row.id = id;
    row.expedition_quest_id = questId;
    row.expedition_item_type = itemType;
    row.minutes_of_passed = minutes;
    row.rewards_num = num;
    return row;
}

MasterExpeditionTimeSaving TimeSaving(int id, int unitType, std::string useNum) {
    MasterExpeditionTimeSaving row;
    row.id = id;
    row.unit_type = unitType;
    row.use_num = std::move(useNum);
    return row;
}

}  // namespace

TEST(MasterExpeditionReward, RewardsPerHourAreWholeStepsPerHourTimesTheAmount) {
    struct Case {
        int minutes;
        int num;
        int perHour;
    };
    // The hour is first divided into whole steps and only then multiplied: 7 minutes fit 8 times
    // into 60, so 3 per step give 24, not the 25 of 60 * 3 / 7. At 61 minutes no whole step fits
    // and the result is 0. Zero and negative intervals must also give 0 instead of reaching the
    // division.
    const Case cases[] = {{20, 5, 15}, {7, 1, 8},   {7, 3, 24}, {60, 4, 4},
                          {61, 4, 0},  {1, 2, 120}, {0, 5, 0},  {-10, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Reward(1, 1, 10, c.minutes, c.num).GetRewardsPerHour(), c.perHour)
            << c.minutes << " min x " << c.num;
}

TEST(MasterExpeditionReward, FindTakesTheFirstRowOfTheProgressAndRewardType) {
    // Rows 1 and 4 share progress 5 and item type 10, so list order decides and row 1 wins. The
    // expectations tie type 10 to Coin and 12 to PlayerExp.
    const MasterList<MasterExpeditionReward> rows = {Reward(1, 5, 10), Reward(2, 5, 12), Reward(3, 6, 10),
                                                     Reward(4, 5, 10)};
    EXPECT_EQ(MasterExpeditionReward::Find(rows, 5, RewardItemType::Coin), &rows[0]);
    EXPECT_EQ(MasterExpeditionReward::Find(rows, 5, RewardItemType::PlayerExp), &rows[1]);
    EXPECT_EQ(MasterExpeditionReward::Find(rows, 6, RewardItemType::Coin), &rows[2]);
    EXPECT_EQ(MasterExpeditionReward::Find(rows, 6, RewardItemType::PlayerExp), nullptr);
}

TEST(MasterExpeditionQuickReward, RewardsOfAProgressAreDrawnOrFixedAndSomeTakeThePassBonus) {
    MasterList<MasterExpeditionQuickReward> rows(4);
    // The second and fourth rows differ only in the item, 130000 against 130001, yet just the
    // second takes the pass bonus, so the kind alone does not decide it.
    const int fields[4][3] = {
        {5, 101, 900}, {5, 2, 130000}, {6, 7, 0}, {5, 2, 130001}};  // progress, kind, item
    for (int i = 0; i < 4; ++i) {
        rows[i].id = i + 1;
        rows[i].expedition_quest_id = fields[i][0];
        rows[i].unit_type = fields[i][1];
        rows[i].item_id = fields[i][2];
    }
    const auto ofFive = MasterExpeditionQuickReward::GetRewards(rows, 5);
    ASSERT_EQ(ofFive.size(), 3u);
    EXPECT_EQ(ofFive[0], &rows[0]);
    EXPECT_EQ(ofFive[1], &rows[1]);
    EXPECT_EQ(ofFive[2], &rows[3]);
    EXPECT_TRUE(MasterExpeditionQuickReward::GetRewards(rows, 9).empty());

    const bool drawn[] = {true, false, false, false};
    const bool passBonus[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].IsDrawnReward(), drawn[i]) << rows[i].id;
        EXPECT_EQ(rows[i].HasMonthlyPassBonus(), passBonus[i]) << rows[i].id;
    }
}

TEST(MasterExpeditionTimeSaving, GemCostsFollowTheCountOfTheDayWithinTheList) {
    const MasterExpeditionTimeSaving gems = TimeSaving(3, 1, "50:100:200");
    struct Case {
        int madeToday;
        std::optional<int> cost;
    };
    // The count already made today is the index into the prices, held within the ends of the list:
    // 1 reads 100, 3 and 50 stay at the last price 200, and -1 reads the first price 50.
    for (Case c : {Case{0, 50}, Case{1, 100}, Case{2, 200}, Case{3, 200}, Case{50, 200}, Case{-1, 50}})
        EXPECT_EQ(gems.GetGemCost(c.madeToday), c.cost) << c.madeToday;
    EXPECT_EQ(TimeSaving(4, 1, "").GetGemCost(0), std::nullopt);
    EXPECT_EQ(TimeSaving(5, 1, "30:x").GetGemCost(1), 0) << "a value that is not a number reads 0";
}

TEST(MasterExpeditionTimeSaving, StaminaCostIsTheFirstValueAndEachWayIsItsFirstRow) {
    // Rows 1 and 4 are both of type 5, so the stamina lookup must stop at row 1; its cost is the
    // 20 before the colon, and the 99 is not used.
    const MasterList<MasterExpeditionTimeSaving> rows = {TimeSaving(1, 5, "20:99"), TimeSaving(2, 6, ""),
                                                         TimeSaving(3, 1, "50"), TimeSaving(4, 5, "40")};
    const MasterExpeditionTimeSaving* stamina =
        MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::Stamina);
    ASSERT_EQ(stamina, &rows[0]);
    EXPECT_EQ(stamina->GetStaminaCost(), 20);
    EXPECT_EQ(MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::AdCm), &rows[1]);
    EXPECT_EQ(rows[1].GetStaminaCost(), std::nullopt);
    EXPECT_EQ(MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::VirtualCurrency), &rows[2]);
    EXPECT_EQ(MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::Item), nullptr);
}

TEST(MasterExpedition, QuickExpeditionLengthIsShownInWholeHours) {
    // The remainder is dropped, not rounded: 150 / 60 gives 2, and 59 minutes show as 0 hours.
    for (auto [minutes, hours] :
         {std::pair{150, 2}, std::pair{120, 2}, std::pair{59, 0}, std::pair{480, 8}}) {
        MasterExpedition expedition;
        expedition.timesaving_minutes = minutes;
        EXPECT_EQ(expedition.GetTimeSavingHours(), hours) << minutes;
    }
}

TEST(MasterExpeditionTimeSaving, TheSampleWaysToPayHoldACostForEveryQuickExpeditionOfTheDay) {
    using masterdatatest::ReadSampleTable;
    const auto rows = ReadSampleTable<MasterExpeditionTimeSaving>("master_expedition_time_savings");
    const MasterExpeditionTimeSaving* gems =
        MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::VirtualCurrency);
    ASSERT_NE(gems, nullptr);
    const MasterDataManager::ColonParamsParser costs(gems->use_num);
    // With fewer prices than the daily limit, GetGemCost would go on repeating the last price for
    // the later purchases of the day.
    EXPECT_GE(costs.Count, gems->one_day_limit);
    EXPECT_EQ(gems->GetGemCost(0), 50);
    ASSERT_NE(MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::Stamina), nullptr);
    EXPECT_TRUE(
        MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::Stamina)->GetStaminaCost().has_value());
    EXPECT_NE(MasterExpeditionTimeSaving::GetFirstOfKind(rows, UnitType::AdCm), nullptr);

    const auto rewards = ReadSampleTable<MasterExpeditionReward>("master_expedition_rewards");
    for (RewardItemType type : {RewardItemType::Coin, RewardItemType::PlayerExp}) {
        // A rate above 0 needs an interval of 1 to 60 minutes and a positive amount, so this also
        // catches a row whose interval is longer than an hour.
        const MasterExpeditionReward* reward = MasterExpeditionReward::Find(rewards, 0, type);
        ASSERT_NE(reward, nullptr);
        EXPECT_GT(reward->GetRewardsPerHour(), 0);
    }
}
