// The quest's achievement and analysis collectors.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "InGameFixture.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/core/AnalysisCollector.h"

namespace {

using Category = EnemyDefs::Category;
using Race = EnemyDefs::EnemyRace;

// The array has one slot per kind of item. The two middle bosses go to slot 1, while the map boss
// and the slave boss share slot 2. Common enemies and elites count in neither.
TEST(AchievementSystemTest, BossesCountByCategoryInTheAcvArray) {
    AchievementSystem system;
    system.Initialize();
    for (Category category : {Category::MiddleBoss, Category::MiddleBoss, Category::MapBoss,
                              Category::SlaveBoss, Category::Common, Category::EliteZako})
        system.Notify_Defeated_Boss(category);
    EXPECT_EQ(system.AggregateItemCountList(), (std::vector<std::int32_t>{0, 2, 2, 0}));
    EXPECT_EQ(system.GetMiddleBossDefeatedCount(), 2);
    EXPECT_EQ(system.GetMapBossDefeatedCount(), 2);
}

// The list is flat, with each race followed by its count: 7, 3, 7 becomes race 3 once and race 7
// twice. The ascending order does not depend on the order of defeat.
TEST(AchievementSystemTest, RacesAreListedInAscendingOrderWithTheirCounts) {
    AchievementSystem system;
    system.Initialize();
    for (int race : {7, 3, 7})
        system.Notify_Defeated_EnemyRace(static_cast<Race>(race));
    EXPECT_EQ(system.EnemyDestroyCountList(), (std::vector<std::int32_t>{3, 1, 7, 2}));
}

// 16,777,217 is 2^24 + 1, the first whole number a float cannot hold, so a sum kept in single
// precision would miss the 16,777,218 expected here.
TEST(AchievementSystemTest, DamageAboveSinglePrecisionIsCountedExactlyAndClampedWhenPublished) {
    AchievementSystem system;
    system.Initialize();
    system.Notify_Add_AttackDamage(16'777'217);
    system.Notify_Add_AttackDamage(1);
    EXPECT_EQ(system.Item(AchievementSystem::AggregateItemKind::TotalAttackDamage)->GetCount(), 16'777'218);
    // 200 times the largest int is about 4.3 * 10^11, far above 32 bits. The running count must be
    // wider than the published one, which stops at the maximum instead of wrapping to a negative
    // number.
    for (int i = 0; i < 200; ++i)
        system.Notify_Add_AttackDamage(std::numeric_limits<int>::max());
    EXPECT_EQ(system.AggregateItemCountList()[3], std::numeric_limits<std::int32_t>::max());
}

TEST(AchievementSystemTest, StockValueAndProvidedRecords) {
    InGame::Achievement::AggregateItemData item(InGame::Achievement::Definition::AggregateItemKind::None);
    item.Setup(0, 1);
    item.AddCount(9);
    EXPECT_EQ(item.GetStockValue(), 1);
    item.Setup(3, 2);
    item.Reset();
    item.AddCount(7);
    EXPECT_EQ(item.GetStockValue(), 4);
    // The whole part of the quantity moves into the count and the fraction stays behind: 2.75
    // turns 7 into 9 and leaves 0.75. The 9 counted before the second set-up plays no part in it.
    item.AddQueantity(2.75);
    EXPECT_EQ(item.GetValueData().Current, 9);
    EXPECT_DOUBLE_EQ(item.GetValueData().Quantity, 0.75);
    AchievementSystem system;
    system.Initialize();
    // A record's position picks the item, and both of its whole numbers are added. Position 1
    // gives the middle bosses 1 + 5 = 6 and position 2 gives the map bosses 0 + 2 = 2. The fifth
    // record lies past the four items and changes neither count.
    system.ProvideValueDataList({{0.0, 0, 0}, {0.0, 1, 5}, {0.0, 0, 2}, {0.0, 0, 0}, {0.0, 99, 99}});
    EXPECT_EQ(system.GetMiddleBossDefeatedCount(), 6);
    EXPECT_EQ(system.GetMapBossDefeatedCount(), 2);
}

// The host's arrays as a guest reads them: anything but four non-negative "acv" counts, or "acv2"
// pairs of a race 1-109 with a non-negative count, is refused (the guest keeps its own counts).
TEST(AchievementSystemTest, AGuestRefusesAHostArrayOfTheWrongShape) {
    using Races = IAchievementCollector::RaceCounts;
    // The same array is put through both readers, and nullopt means refused. That differs from an
    // accepted empty result, which the "acv2" reader gives for an empty array.
    struct Case {
        const char* name;
        std::vector<std::int32_t> values;
        std::optional<std::vector<int>> acv;
        std::optional<Races> acv2;
    };
    // Four values can suit both readers, as {7, 2, 1, 30} does, so the shape alone does not tell
    // the two apart. An odd length cannot form pairs. When a race comes twice the first count
    // stands, so {5, 1, 5, 4} gives race 5 a count of 1 and not 4 or 5.
    const Case cases[] = {
        {"empty", {}, std::nullopt, Races{}},
        {"four counts", {0, 2, 1, 30}, std::vector<int>{0, 2, 1, 30}, std::nullopt},
        {"two pairs", {7, 2, 1, 30}, std::vector<int>{7, 2, 1, 30}, Races{{Race(1), 30}, {Race(7), 2}}},
        {"three counts", {0, 2, 1}, std::nullopt, std::nullopt},
        {"five counts", {0, 2, 1, 3, 4}, std::nullopt, std::nullopt},
        {"a negative count", {0, -1, 1, 5}, std::nullopt, std::nullopt},
        {"a race twice", {5, 1, 5, 4}, std::vector<int>{5, 1, 5, 4}, Races{{Race(5), 1}}},
        {"the last race", {109, 2}, std::nullopt, Races{{Race(109), 2}}},
        {"race 0", {0, 2}, std::nullopt, std::nullopt},
        {"race 110", {110, 2}, std::nullopt, std::nullopt},
        {"a negative race", {-3, 2}, std::nullopt, std::nullopt},
        {"a negative race count", {3, -2}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AchievementSystem::AggregateItemCountsFromArray(c.values), c.acv) << c.name;
        EXPECT_EQ(AchievementSystem::EnemyDestroyCountsFromArray(c.values), c.acv2) << c.name;
    }
}

// Notifications are swallowed and counts read as 0, but the race table is a null pointer and not
// an empty map, so callers have to test it before use.
TEST(AchievementSystemTest, TheNullCollectorAnswersNothing) {
    NullAchievementCollector null;
    null.Notify_Defeated_Boss(Category::MiddleBoss);
    EXPECT_EQ(null.GetMiddleBossDefeatedCount(), 0);
    EXPECT_EQ(null.GetEnemyDestroyCountByEnemyRace(), nullptr);
    EXPECT_FALSE(null.GetSyncAggregateItemCountListForGuset());
    EXPECT_FALSE(null.GetSyncEnemyDestroyCountByEnemyRaceListForGuest());
}

// Player skills as the collector reads them.
struct FixedSkills final : IAnalysisPlayerSkills {
    int equipment = 0;
    std::vector<std::pair<int, int>> attacks;
    int CurrentEquipmentSkillKind() const override { return equipment; }
    // Only the equipped kind has a level here, so the level in the first pair can be traced to
    // this call.
    int GetSkillLevel(int kind) const override { return kind == equipment ? 3 : 0; }
    std::vector<std::pair<int, int>> GetAttackSkills() const override { return attacks; }
};

// Gives the collector a clock and a map number that the tests set by hand, next to the scene
// controller whose pause flag it follows.
class AnalysisSystemTest : public ingametest::InGameTest {
  protected:
    void SetUp() override {
        InGameTest::SetUp();
        // The lambdas read the fixture's members at each call, so a later change to mapId_ or now_
        // reaches the collector without a new set-up.
        system_ = std::make_unique<AnalysisSystem>([this] { return mapId_; }, [this] { return now_; });
        system_->Setup(3, {});
    }
    // A pause of that many seconds through the scene controller's flag.
    void Pause(double seconds) {
        // The clock moves between the two steps. Each step lets the collector meet the change of
        // the flag at the right moment, so the measured pause is exactly the given seconds.
        game_->RequestPauseStatus(true);
        Step();
        now_ += seconds;
        game_->RequestPauseStatus(false);
        Step();
    }

    std::unique_ptr<AnalysisSystem> system_;
    int mapId_ = 1;
    // Starts well above zero, so a duration that used the raw clock instead of a difference would
    // stand out.
    double now_ = 1000.0;
};

// Area 1 runs 50 s. Area 2 runs 30 + 40 + 20 = 90 s less the pause of 40, which is 50. The quest
// runs 140 s less 40, which is 100. Area 3 was never started and reads 0.
TEST_F(AnalysisSystemTest, APauseInAreaTwoComesOffAreaTwoAndTheQuestOnly) {
    system_->RegisterQuestStartTime();
    system_->RegisterAreaStartTime(1);
    now_ += 50.0;
    system_->RegisterAreaClearTime(1);
    system_->RegisterAreaStartTime(2);
    now_ += 30.0;
    Pause(40.0);
    now_ += 20.0;
    system_->RegisterAreaClearTime(2);
    system_->RegisterQuestClearTime();
    EXPECT_EQ(system_->GetAreaClearTimeSecond(1), 50);
    EXPECT_EQ(system_->GetAreaClearTimeSecond(2), 50);
    EXPECT_EQ(system_->GetQuestClearTimeSecond(), 100);
    EXPECT_EQ(system_->GetAreaClearTimeSecond(3), 0);
}

// A pause is taken off once it has ended, so the 12.5 s spent paused still count as quest time
// here. The result drops the fraction and gives 12.
TEST_F(AnalysisSystemTest, APauseStillRunningAtTheClearIsNotSubtracted) {
    system_->RegisterQuestStartTime();
    game_->RequestPauseStatus(true);
    Step();
    now_ += 12.5;
    system_->RegisterQuestClearTime();
    EXPECT_EQ(system_->GetQuestClearTimeSecond(), 12);
}

// A pause that is running when the quest or an area starts counts only from that start: 5 s of it
// before, 10 s after, then 30 s of play.
TEST_F(AnalysisSystemTest, APauseRunningAtAStartCountsFromThatStart) {
    // The two flags place the start of the pause: after the quest start, between set-up and quest
    // start, or before the set-up.
    struct Case {
        const char* name;
        bool pausedAtSetup;
        bool pausedAtQuestStart;
    };
    // In the first case the area has 40 s less 10 and the quest 45 s less 15. In the other two
    // both clocks start 5 s into the pause and have 40 s less 10. Taking off the whole 15 s there
    // would give 25 instead of 30.
    for (const Case& c : {Case{"the area start", false, false}, Case{"the quest start", false, true},
                          Case{"the set-up", true, true}}) {
        SCOPED_TRACE(c.name);
        AnalysisSystem system([this] { return mapId_; }, [this] { return now_; });
        if (c.pausedAtSetup) {
            game_->RequestPauseStatus(true);
            Step();
            now_ += 5.0;
        }
        // In the last case the pause is already on at this point, so the collector has to pick up
        // the current state at set-up and cannot rely on hearing the change.
        system.Setup(3, {});
        if (!c.pausedAtQuestStart) system.RegisterQuestStartTime();
        if (!c.pausedAtSetup) {
            game_->RequestPauseStatus(true);
            Step();
        }
        // The last case spent its 5 s of earlier pause before the set-up, so nothing is added here
        // and all cases have the same 5 s before the area start.
        now_ += c.pausedAtSetup ? 0.0 : 5.0;
        if (c.pausedAtQuestStart) system.RegisterQuestStartTime();
        system.RegisterAreaStartTime(1);
        now_ += 10.0;
        game_->RequestPauseStatus(false);
        Step();
        now_ += 30.0;
        system.RegisterAreaClearTime(1);
        system.RegisterQuestClearTime();
        EXPECT_EQ(system.GetAreaClearTimeSecond(1), 30);
        EXPECT_EQ(system.GetQuestClearTimeSecond(), 30);
    }
}

// The area is looked up when a death is reported, not when it is read. Map 7 is outside the three
// areas, so that death is dropped and adds no entry to the list.
TEST_F(AnalysisSystemTest, DeathsCountOnTheCurrentAreaOnly) {
    system_->IncrementPlayerDeadCount();
    mapId_ = 2;
    system_->IncrementNpcDeadCount();
    system_->IncrementNpcDeadCount();
    mapId_ = 7;
    system_->IncrementPlayerDeadCount();
    EXPECT_EQ(system_->GetAreaNoList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(system_->GetPlayerDeadCount(1), 1);
    EXPECT_EQ(system_->GetNpcDeadCount(2), 2);
    EXPECT_EQ(system_->GetPlayerDeadCount(3), 0);
    EXPECT_EQ(system_->GetPlayerDeadCount(7), 0);
}

// Equipment 119 leads with its level 3, and its second appearance among the attack skills is
// skipped. The remaining attacks keep their order.
TEST_F(AnalysisSystemTest, TheEquipmentSkillComesFirstAndIsNotRepeated) {
    FixedSkills skills;
    skills.equipment = 119;
    skills.attacks = {{3, 2}, {119, 3}, {42, 1}};
    system_->CollectPlayerSkillInfo(skills);
    EXPECT_EQ(system_->GetSkillInfo(), (IAnalysisCollector::SkillPairs{{119, 3}, {3, 2}, {42, 1}}));
    skills.equipment = 0;
    system_->CollectPlayerSkillInfo(skills);
    // Without equipment the first pair is still there as {0, 0}, so the first place can be read as
    // the equipment's. The earlier {119, 3} is gone from the front, so a new collection replaces
    // the old one.
    EXPECT_EQ(system_->GetSkillInfo().front(), (std::pair<int, int>{0, 0}));
}

// The null collector takes a start without effect, and a real one set up with no areas also gives
// an empty list, so readers must accept a quest without areas.
TEST(AnalysisNullTest, NoAreasAndZeros) {
    NullAnalysisCollector null;
    null.RegisterQuestStartTime();
    EXPECT_TRUE(null.GetAreaNoList().empty());
    EXPECT_TRUE(null.GetSkillInfo().empty());
    EXPECT_EQ(null.GetQuestClearTimeSecond(), 0);
    AnalysisSystem none([] { return 1; }, [] { return 0.0; });
    none.Setup(0, {});
    EXPECT_TRUE(none.GetAreaNoList().empty());
}

}  // namespace
