/*
 * Checks the lottery rows by filling their fields by hand and comparing each query with a table of
 * expected results, then reads the sample tables. The phase query takes no time argument, so its
 * tests steer it through a ManualGameClock that is set before the call. The last test ties the
 * tables together: one sample lottery must be running at the sample time, and the prize, premium,
 * count reward and exchange rows must carry its id.
 */
#include "masterdata/tables/ChanceLotteryTables.h"

#include <gtest/gtest.h>

#include <vector>

#include "ManualGameClock.h"
#include "SampleTableReader.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;
using Phase = EventUtilityDefs::TimeRemainType;

TEST(MasterChanceLottery, ThePhaseFollowsTheHalfOpenDrawingAndExchangePeriods) {
    MasterChanceLottery lottery;
    lottery.start_time = 100;
    lottery.end_time = 200;
    lottery.exchange_end_time = 300;
    struct Case {
        long long now;
        Phase phase;
    };
    // The times sit on both sides of each boundary: 199 is still drawing, 200 is already exchange,
    // and 300 is already out of period.
    const Case cases[] = {{99, Phase::OutOfPeriod},           {100, Phase::EventPeriod},
                          {199, Phase::EventPeriod},          {200, Phase::RewardExchangePeriod},
                          {299, Phase::RewardExchangePeriod}, {300, Phase::OutOfPeriod},
                          {-5000, Phase::OutOfPeriod}};
    ManualGameClock clock;
    for (const Case& c : cases) {
        clock.Set(c.now);
        EXPECT_EQ(lottery.GetTimeRemainType(), c.phase) << c.now;
    }
}

TEST(MasterChanceLottery, APurchaseOffersTheCoinsTheGemsPayForWithinTheLimitLeft) {
    struct Case {
        int gems;
        int price;
        int limit;
        int bought;
        int offered;
    };
    // The offer is the smaller of what the gems pay for and what the limit leaves. In the first
    // case 1000 / 300 pays for 3 coins but 10 - 8 leaves 2, so 2 are offered; with 500 gems only 1
    // is affordable.
    const Case cases[] = {
        {1000, 300, 10, 8, 2},  {500, 300, 10, 8, 1},   {299, 300, 10, 0, 0}, {3000, 300, 10, 0, 10},
        {1000, 300, 10, 10, 0}, {1000, 300, 10, 12, 0},  // more bought than the limit: nothing, not negative
        {1000, 0, 10, 0, 0},                             // a coin without a price is not offered
    };
    for (const Case& c : cases) {
        MasterChanceLottery lottery;
        lottery.gacha_coin_price = c.price;
        lottery.gacha_coin_buy_limit = c.limit;
        EXPECT_EQ(lottery.GetPurchasableCoinCount(c.gems, c.bought), c.offered)
            << c.gems << " gems, price " << c.price << ", " << c.bought << "/" << c.limit;
    }
}

TEST(MasterChanceLotteryGachaCountReward, ClaimableFromTheRequiredDrawsUntilClaimed) {
    MasterChanceLotteryGachaCountReward reward;
    reward.id = 4;
    reward.required_count = 50;
    struct Case {
        int draws;
        std::vector<int> claimed;
        bool claimable;
    };
    // The claimed list holds reward ids, and this row's id is 4: {1, 2} leaves it claimable at 80
    // draws, {3, 4} does not.
    for (const Case& c :
         {Case{49, {}, false}, Case{50, {}, true}, Case{80, {1, 2}, true}, Case{80, {3, 4}, false}})
        EXPECT_EQ(reward.IsClaimable(c.draws, c.claimed), c.claimable) << c.draws;
}

using masterdatatest::kSampleNow;

TEST(MasterChanceLottery, TheSampleLotteryIsDrawingAndItsRowsNameIt) {
    using masterdatatest::ReadSampleTable;
    const auto lotteries = ReadSampleTable<MasterChanceLottery>("master_chance_lotteries");
    // Stops the test here if the count differs, because lotteries[0] is read below.
    ASSERT_EQ(lotteries.size(), 1u);
    ManualGameClock clock(kSampleNow);
    EXPECT_EQ(lotteries[0].GetTimeRemainType(), Phase::EventPeriod);
    const int id = lotteries[0].id;
    int rateTotal = 0;
    for (const MasterChanceLotteryGacha& prize :
         ReadSampleTable<MasterChanceLotteryGacha>("master_chance_lottery_gachas")) {
        EXPECT_EQ(prize.chance_lottery_id, id);
        rateTotal += prize.rate;
    }
    // The sample prizes' rates must sum to exactly 10000, so a prize added to that table has to
    // take its rate from the others.
    EXPECT_EQ(rateTotal, 10000);
    for (const auto& row :
         ReadSampleTable<MasterChanceLotteryGachaPremium>("master_chance_lottery_gacha_premiums"))
        EXPECT_EQ(row.chance_lottery_id, id);
    for (const auto& row :
         ReadSampleTable<MasterChanceLotteryGachaCountReward>("master_chance_lottery_gacha_count_rewards"))
        EXPECT_EQ(row.chance_lottery_id, id);
    for (const auto& row : ReadSampleTable<MasterChanceLotteryExchange>("master_chance_lottery_exchanges"))
        EXPECT_EQ(row.chance_lottery_id, id);
}
