/*
 * Checks the rules by which pass and product rows are found, first on small hand-built lists and
 * then on the sample tables. The finders are given the lists and return pointers into them, so the
 * tests compare addresses to prove which of several matching rows was chosen. Functions that
 * depend on the time take no time argument, so a manual clock has to be set before they are
 * called. The sample test at the end follows the links from passes and tracks to their products.
 */
#include "masterdata/tables/MissionTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ManualGameClock.h"
#include "SampleTableReader.h"
#include "masterdata/tables/ProductTables.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;

namespace {

// Sets just the fields that the tested functions depend on. The two flags default to 0, which
// reads as not set.
MasterMonthlyPass MonthlyPass(int id, int category, int bypassAds = 0, int doubleAp = 0) {
    MasterMonthlyPass pass;
    pass.id = id;
    pass.product_category = category;
    pass.bypass_ads = bypassAds;
    pass.double_ap_reward = doubleAp;
    return pass;
}

// The store type and the category are what a pass is matched by. The id matters for the tracks,
// and two products may share one.
MasterProduct Product(int id, int storeTypes, int category) {
    MasterProduct product;
    product.id = id;
    product.store_types = storeTypes;
    product.product_category_id = category;
    return product;
}

MasterMissionPassPoint Level(int groupId, int level, int point) {
    MasterMissionPassPoint row;
    row.group_id = groupId;
    row.level = level;
    row.point = point;
    return row;
}

MasterRankUpPassStage Stage(int id, int tier, int rankMin) {
    MasterRankUpPassStage stage;
    stage.id = id;
    stage.tier = tier;
    stage.rank_min = rankMin;
    return stage;
}

}  // namespace

TEST(MasterMonthlyPass, FindersTakeTheFirstPassOfTheirCategoryInLoadOrder) {
    // Category 3 is the VIP pass and 2 the basic one. Each occurs twice, so the second match would
    // show up as a wrong address.
    const MasterList<MasterMonthlyPass> passes = {MonthlyPass(1, 3), MonthlyPass(2, 2), MonthlyPass(3, 3),
                                                  MonthlyPass(4, 2)};
    EXPECT_EQ(MasterMonthlyPass::GetVipMonthlyPass(passes), &passes[0]);
    EXPECT_EQ(MasterMonthlyPass::GetBasicMonthlyPass(passes), &passes[1]);

    // Category 5 is neither of the two, so a list without a basic pass gives null and not some
    // other pass.
    const MasterList<MasterMonthlyPass> vipOnly = {MonthlyPass(1, 3), MonthlyPass(2, 5)};
    EXPECT_EQ(MasterMonthlyPass::GetBasicMonthlyPass(vipOnly), nullptr);
    EXPECT_EQ(MasterMonthlyPass::GetVipMonthlyPass({}), nullptr);
}

TEST(MasterMonthlyPass, FlagsCountAnyNonZeroValueAsSet) {
    struct Case {
        int value;
        bool set;
    };
    // The flags are stored as integers and compared with zero, so 2 and even -1 count as set.
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
        const MasterMonthlyPass pass = MonthlyPass(1, 3, c.value, c.value);
        EXPECT_EQ(pass.IsAdSkip(), c.set) << c.value;
        EXPECT_EQ(pass.IsDoubleAb(), c.set) << c.value;
    }
}

TEST(MasterMonthlyPass, ItsProductIsTheFirstGoogleProductOfItsCategory) {
    // Only store type 2 counts as a Google product. Product 2 has store type 3 and comes earlier,
    // but it is passed over, so the value is compared as a whole and not as a bit mask.
    const MasterList<MasterProduct> products = {Product(1, 1, 3), Product(2, 3, 3), Product(3, 2, 3),
                                                Product(4, 2, 3), Product(5, 2, 2)};
    // Products 3 and 4 both fit category 3, and the earlier one at index 2 is taken.
    EXPECT_EQ(MonthlyPass(1, 3).GetProduct(products), &products[2]);
    EXPECT_EQ(MonthlyPass(2, 2).GetProduct(products), &products[4]);
    EXPECT_EQ(MonthlyPass(3, 9).GetProduct(products), nullptr);
}

TEST(PassProducts, ATrackIsOpenedByTheGoogleProductWithItsProductId) {
    // Two products share the id 7, and the one for the other store comes first. The id alone would
    // pick the wrong row. Product 8 exists only with store type 3, so its track gets null.
    const MasterList<MasterProduct> products = {Product(7, 1, 13), Product(7, 2, 13), Product(8, 3, 18)};
    MasterMissionPassProduct missionTrack;
    MasterRankUpPassProduct rankUpTrack;
    struct Case {
        int productId;
        const MasterProduct* expected;
    };
    for (Case c : {Case{7, &products[1]}, Case{8, nullptr}, Case{9, nullptr}}) {
        // Both kinds of track get the same id, because they are expected to follow the same rule.
        missionTrack.product_id = rankUpTrack.product_id = c.productId;
        EXPECT_EQ(missionTrack.GetProduct(products), c.expected) << c.productId;
        EXPECT_EQ(rankUpTrack.GetProduct(products), c.expected) << c.productId;
    }
}

// A period includes its start and excludes its end. At 1000 the first pass is over and the second
// has begun, so no moment between them is without a pass or has two.
TEST(MasterMissionPass, TheOpenPassIsTheFirstWhosePeriodHolds) {
    ManualGameClock clock;
    MasterList<MasterMissionPass> passes(3);
    passes[0].id = 1, passes[0].start_time = 0, passes[0].end_time = 1000;
    passes[1].id = 2, passes[1].start_time = 1000, passes[1].end_time = 3000;
    // Overlaps the second pass from 2000 to 3000, so at 2500 both are open and the earlier row
    // must win.
    passes[2].id = 3, passes[2].start_time = 2000, passes[2].end_time = 3000;
    struct Case {
        long long now;
        int expectedId;  // 0: none
    };
    for (Case c : {Case{999, 1}, Case{1000, 2}, Case{2500, 2}, Case{2999, 2}, Case{3000, 0}}) {
        // GetOpenPass reads the current time from the clock, so the time has to be set before the
        // call.
        clock.Set(c.now);
        const MasterMissionPass* open = MasterMissionPass::GetOpenPass(passes);
        EXPECT_EQ(open ? open->id : 0, c.expectedId) << c.now;
    }
}

// Points are totals since the first level, so the bar subtracts the points of the current level.
// For group 1, level 2 and 130 points, gained is 130 - 100 = 30 and required is 250 - 100 = 150.
TEST(MasterMissionPassPoint, TheLevelBarRunsFromTheLevelsPointsToTheNextLevels) {
    const MasterList<MasterMissionPassPoint> points = {Level(1, 1, 0), Level(1, 2, 100), Level(1, 3, 250),
                                                       Level(2, 1, 0), Level(2, 2, 50)};
    struct Case {
        int groupId;
        int level;
        int points;
        std::optional<PassLevelProgress> progress;
    };
    const Case cases[] = {
        {1, 2, 130, PassLevelProgress{30, 150}},
        {1, 1, 0, PassLevelProgress{0, 100}},
        {2, 1, 20, PassLevelProgress{20, 50}},
        {1, 3, 300, std::nullopt},  // the last level has no next one
        {3, 1, 0, std::nullopt},    // no such group
    };
    for (const Case& c : cases) {
        const auto progress = MasterMissionPassPoint::GetLevelProgress(points, c.groupId, c.level, c.points);
        // Stops the test on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(progress.has_value(), c.progress.has_value()) << c.groupId << "/" << c.level;
        if (!progress) continue;
        EXPECT_EQ(progress->gained, c.progress->gained) << c.groupId << "/" << c.level;
        EXPECT_EQ(progress->required, c.progress->required) << c.groupId << "/" << c.level;
    }
    // Level 2 exists in both groups, so the search has to match the group as well to reach index
    // 4.
    EXPECT_EQ(MasterMissionPassPoint::Find(points, 2, 2), &points[4]);
}

// Tier 1 has the stages 1, 3, 4 and 5 with lowest ranks 20, 10, 20 and 5, which gives the order 5,
// 3, 1, 4. Stages 1 and 4 tie and keep their order from the list.
TEST(MasterRankUpPassStage, TheStepsOfATierAreItsTracksByLowestRank) {
    const MasterList<MasterRankUpPassStage> stages = {Stage(1, 1, 20), Stage(2, 2, 10), Stage(3, 1, 10),
                                                      Stage(4, 1, 20), Stage(5, 1, 5)};
    std::vector<int> ids;
    for (const MasterRankUpPassStage* stage : MasterRankUpPassStage::GetSteps(stages, RankUpPassTier::Free))
        ids.push_back(stage->id);
    EXPECT_EQ(ids, (std::vector<int>{5, 3, 1, 4}));
    // A tier without stages gives an empty list.
    EXPECT_TRUE(MasterRankUpPassStage::GetSteps(stages, RankUpPassTier::Gold).empty());
}

TEST(MasterRankUpPassStage, ATrackIsReleasedFromItsReleaseDateOn) {
    ManualGameClock clock;
    MasterRankUpPassStage stage = Stage(1, 1, 1);
    stage.release_date = 5000;
    // The release moment itself counts as released: 4999 is still too early and 5000 is not.
    for (auto [now, released] : {std::pair{4999, false}, std::pair{5000, true}, std::pair{9000, true}}) {
        clock.Set(now);
        EXPECT_EQ(stage.IsReleased(), released) << now;
    }
}

using masterdatatest::kSampleNow;

// Checks the sample tables against each other, so a pass or track whose product is absent or sold
// in another store makes it fail.
TEST(MasterMonthlyPass, TheSamplePassesAndTracksNameProductsOfThisStore) {
    using masterdatatest::ReadSampleTable;
    // The lists are kept in variables because the finders return pointers into them, which must
    // stay valid through the checks below.
    const auto products = ReadSampleTable<MasterProduct>("master_products");
    const auto monthly = ReadSampleTable<MasterMonthlyPass>("master_monthly_passes");
    const MasterMonthlyPass* basic = MasterMonthlyPass::GetBasicMonthlyPass(monthly);
    const MasterMonthlyPass* vip = MasterMonthlyPass::GetVipMonthlyPass(monthly);
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(vip, nullptr);
    EXPECT_NE(basic->GetProduct(products), nullptr);
    EXPECT_NE(vip->GetProduct(products), nullptr);
    EXPECT_TRUE(vip->IsAdSkip());
    EXPECT_TRUE(vip->IsDoubleAb());

    for (const MasterMissionPassProduct& track :
         ReadSampleTable<MasterMissionPassProduct>("master_mission_pass_products"))
        EXPECT_NE(track.GetProduct(products), nullptr) << track.id;
    for (const MasterRankUpPassProduct& track :
         ReadSampleTable<MasterRankUpPassProduct>("master_rank_up_pass_products"))
        EXPECT_NE(track.GetProduct(products), nullptr) << track.id;

    // Which mission pass is open depends on the time, so the clock is fixed at the moment meant
    // for the sample data.
    ManualGameClock clock(kSampleNow);
    const auto passes = ReadSampleTable<MasterMissionPass>("master_mission_passes");
    const MasterMissionPass* open = MasterMissionPass::GetOpenPass(passes);
    ASSERT_NE(open, nullptr);
    const auto points = ReadSampleTable<MasterMissionPassPoint>("master_mission_pass_points");
    // Progress at level 1 with 0 points exists only if the group has rows for level 1 and for the
    // next level.
    EXPECT_TRUE(MasterMissionPassPoint::GetLevelProgress(points, open->group_id, 1, 0).has_value());
    const auto stages = ReadSampleTable<MasterRankUpPassStage>("master_rank_up_pass_stages");
    EXPECT_EQ(MasterRankUpPassStage::GetSteps(stages, RankUpPassTier::Silver).size(), 2u);
}
