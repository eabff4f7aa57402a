/*
 * Checks how the integer columns of the spawner tables become the values that callers read. The
 * tests of derived values fill raw columns, pass the row through Initialized and read the members
 * that Initialize set; a few methods are called on a row that was never initialized, since they
 * work from the columns themselves. Scaled columns are stored in ten-thousandths, so 12500 is
 * 1.25, and times end up as frames at the engine's target frame rate, which the expected numbers
 * take to be 60. The last test turns from made-up rows to the sample tables and checks that they
 * agree with each other.
 */
#include "masterdata/tables/SpawnerTables.h"

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/loop/Time.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/QuestAreaTables.h"

using namespace KorvoMasterData;
using Spawner = MasterEnemySpawner;

namespace {

// Takes the row by value, so the caller's spawner keeps its raw columns and can be initialized
// again. The frame rate test relies on this when it derives the same row at two rates.
Spawner Initialized(Spawner spawner) {
    spawner.Initialize();
    return spawner;
}

// Restores the engine's target frame rate after a test changes it.
class TargetFrameRate {
  public:
    // The old rate is read in the initializer list, before the body sets the new one. Read after
    // that call, saved_ would hold the new rate and nothing would be restored.
    explicit TargetFrameRate(int framesPerSecond) : saved_(engine::Time::targetFrameRate()) {
        engine::Time::SetTargetFrameRate(framesPerSecond);
    }
    // Runs at the end of the scope, also when a failed ASSERT returns early, so later tests in the
    // same process still see the earlier rate.
    ~TargetFrameRate() { engine::Time::SetTargetFrameRate(saved_); }

  private:
    int saved_;
};

}  // namespace

// The limit applies strictly between 0 and 360.0, which is stored as 3600000. Both ends are tried
// with their neighbours, and a negative range counts as no limit.
TEST(MasterEnemySpawner, TheAppearAreaLimitAppliesForStoredRangesOfOneTo3599999) {
    struct Case {
        int range;
        bool limited;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{1800000, true}, Case{3599999, true},
                          Case{3600000, false}, Case{-1, false}}) {
        Spawner spawner;
        spawner.appear_area_limit_range = c.range;
        EXPECT_EQ(Initialized(spawner).IsLimitAppearArea(), c.limited) << c.range;
    }
}

// With activate type 5 the resource is activate_target_id, here 12. With the other types tried the
// same target id is set but the answer is 0, so 0 reads as no resource.
TEST(MasterEnemySpawner, OnlyAStrongEnemySpawnerHasAStrongEnemyResource) {
    struct Case {
        int activateType;
        int resource;
    };
    for (const Case& c : {Case{5, 12}, Case{1, 0}, Case{0, 0}, Case{6, 0}}) {
        Spawner spawner;
        spawner.activate_type = c.activateType;
        spawner.activate_target_id = 12;
        EXPECT_EQ(spawner.StrongEnmeyResourceId(), c.resource) << c.activateType;
    }
}

// An area of type 3 counts its line cells, the whole part of the length plus one, times the
// repetitions. Otherwise a kept count above zero is the answer as it stands, and without one it is
// num_max_enemy times repeat_count. A line ignores num_max_enemy too: the line of no length gives
// (0 + 1) * 3 = 3 although the maximum is 9.
TEST(MasterEnemySpawner, TheSpawnableMaximumCountsLineCellsKeptEnemiesOrRepetitions) {
    struct Case {
        const char* what;
        int areaType;
        int appearX, appearY, terminusX, terminusY;
        int keep, maxEnemy, repeat;
        int expected;
    };
    // The start of a line is moved to the centre of its cell, while the terminus is only scaled.
    // The 4.9 line runs from (0.5, 0.5) to (0.5, 5.4); its length is cut to 4, and one more makes
    // 5. Centring the terminus as well would give a length of 5 and a count of 6.
    const Case cases[] = {
        // (2.5, 3.5) to (2.5, 7.5): 4 apart, so 5 per repetition.
        {"line", 3, 20000, 30000, 25000, 75000, 0, 1, 2, 10},
        {"line, kept count ignored", 3, 20000, 30000, 25000, 75000, 6, 1, 2, 10},
        {"line of no length", 3, 20000, 30000, 25000, 35000, 0, 9, 3, 3},
        {"line of 4.9", 3, 0, 0, 5000, 54000, 0, 9, 1, 5},
        {"kept count", 1, 0, 0, 0, 0, 6, 4, 3, 6},
        {"repetitions", 1, 0, 0, 0, 0, 0, 4, 3, 12},
        {"rectangle", 2, 0, 0, 0, 0, 0, 5, 2, 10},
    };
    for (const Case& c : cases) {
        Spawner spawner;
        spawner.appear_area_type = c.areaType;
        spawner.appear_x = c.appearX;
        spawner.appear_y = c.appearY;
        spawner.terminus_x = c.terminusX;
        spawner.terminus_y = c.terminusY;
        spawner.keep_enemy_count = c.keep;
        spawner.num_max_enemy = c.maxEnemy;
        spawner.repeat_count = c.repeat;
        EXPECT_EQ(Initialized(spawner).SpawnableMaxNum(), c.expected) << c.what;
    }
}

// The list is split at colons. A piece that is not an integer, an empty one included, becomes 0
// and keeps its place, so "4::" yields three entries. Spaces around a number do not matter, and
// the missing list is nullopt rather than an empty vector.
TEST(MasterEnemySpawner, SpawnTargetsAreTheListsIntegersOrNone) {
    struct Case {
        std::string text;
        std::optional<std::vector<int>> uids;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"3:x:7", std::vector<int>{3, 0, 7}},
        {" 5 ", std::vector<int>{5}},
        {"4::", std::vector<int>{4, 0, 0}},
    };
    for (const Case& c : cases) {
        Spawner spawner;
        spawner.spawn_target_quest_area_uids = c.text;
        EXPECT_EQ(Initialized(spawner).SpawnTargetQuestAreaUIDs, c.uids) << c.text;
    }
}

TEST(MasterEnemySpawner, InitializeTurnsRatesSecondsAndCellsIntoValues) {
    Spawner spawner;
    spawner.move_speed_rate = 12500;
    spawner.keep_enemy_count = 3;
    spawner.keep_enemy_seond = 5000;
    spawner.enemy_appear_sign_display_time = 10000;
    spawner.appear_area_limit_angle = 450000;
    spawner.appear_area_limit_range = 900000;
    spawner.enemy_wake_up_distance = 35000;
    spawner.appear_move_speed = 20000;
    spawner.appear_force_move_target_x = 15000;
    spawner.appear_force_move_target_y = -25000;
    spawner.stun_time = 15000;
    spawner.target_x = 40000;
    spawner.target_y = 60000;
    spawner.life_time_second = 25000;
    spawner.slow_down_area_move_rate = 5000;
    spawner.appear_x = 20000;
    spawner.appear_y = 30000;
    spawner.terminus_x = 25000;
    spawner.terminus_y = 75000;
    spawner.target_type = 5;
    spawner.appear_area_type = 3;
    spawner.appear_direction = 5;
    spawner.exp_piece = 3;
    spawner.num_skill_roulette = 2;
    spawner.damage_ranking_aura_effect_id = 7;
    const Spawner s = Initialized(spawner);

    EXPECT_FLOAT_EQ(s.MoveSpeedRate, 1.25f);
    EXPECT_TRUE(s.IsKeepEnemyCount());
    // 5000 is half a second, and 0.5 * 60 gives 30 frames. The sign display, stun and life times
    // below are worked out the same way.
    EXPECT_FLOAT_EQ(s.KeepEnemyCountFrame, 30.0f);
    EXPECT_TRUE(s.IsSignDisplayable());
    EXPECT_FLOAT_EQ(s.EnemyAppearSignDisplayFrame, 60.0f);
    EXPECT_FLOAT_EQ(s.ApeparAreaLimitAngle, 45.0f);
    EXPECT_FLOAT_EQ(s.ApeparAreaLimitRange, 90.0f);
    EXPECT_FLOAT_EQ(s.WakeUpDistance, 3.5f);
    EXPECT_FLOAT_EQ(s.AppearMoveSpeed, 2.0f);
    // Move and aim targets are scaled without the half cell that the appear position gets, and a
    // negative coordinate keeps its sign.
    EXPECT_TRUE(s.AppearTargetPosition.Equals(engine::Vector2(1.5f, -2.5f)));
    EXPECT_FLOAT_EQ(s.StunFrame, 90.0f);
    EXPECT_TRUE(s.TargetPos.Equals(engine::Vector3(4.0f, 6.0f, 0.0f)));
    EXPECT_TRUE(s.IsExitLifeTime());
    EXPECT_FLOAT_EQ(s.LifeTimeFrame, 150.0f);
    EXPECT_FLOAT_EQ(s.SlowDownAreaMoveRate, 0.5f);
    // 20000 is cell 2, and the position is that cell's centre, 2 + 0.5 = 2.5. The terminus reaches
    // 2.5 by scaling 25000 alone.
    EXPECT_TRUE(s.AppearPosition.Equals(engine::Vector3(2.5f, 3.5f, 0.0f)));
    EXPECT_TRUE(s.LineTerminusPosition.Equals(engine::Vector3(2.5f, 7.5f, 0.0f)));
    // The one column target_type, set to 5, decides both this flag and the TargetType below.
    EXPECT_TRUE(s.IsForceTargetSoloPlayer());
    EXPECT_EQ(s.TargetType(), EnemySpawnerDefs::TargetType::CurrentPlayerOnSoloQuest);
    EXPECT_EQ(s.AappearAreaType(), EnemySpawnerDefs::AppearAreaType::nLine);
    EXPECT_EQ(s.AppearDirection(), EnemyForceMoveAppearProcesserDefs::DirectionKind::TargetPos);
    EXPECT_EQ(s.ExpPieceKind(), EnemyManagerDefs::ExpPieceKind::Purple);
    EXPECT_EQ(s.NumSkillRoulette(), 2);
    EXPECT_EQ(s.DamageRannkingAuraEffectId(), 7);

    // A row left at its defaults: a life time of 0 means that the spawner has none, not that it
    // ends at once, and the untouched appear cell 0 still yields its centre at 0.5.
    const Spawner plain = Initialized(Spawner());
    EXPECT_FALSE(plain.IsExitLifeTime());
    EXPECT_FLOAT_EQ(plain.LifeTimeFrame, 0.0f);
    EXPECT_FALSE(plain.IsKeepEnemyCount());
    EXPECT_FALSE(plain.IsSignDisplayable());
    EXPECT_FALSE(plain.IsForceTargetSoloPlayer());
    EXPECT_TRUE(plain.AppearPosition.Equals(engine::Vector3(0.5f, 0.5f, 0.0f)));
}

// Initialize reads the frame rate at the moment it runs: 1.5 seconds are 90 frames at 60 and 45 at
// 30. A row initialized before a change of rate keeps its old frame counts.
TEST(MasterEnemySpawner, TheStunLastsItsSecondsAtTheEnginesTargetFrameRate) {
    Spawner spawner;
    spawner.stun_time = 15000;
    EXPECT_FLOAT_EQ(Initialized(spawner).StunFrame, 90.0f);
    // The object needs a name. An unnamed temporary would be destroyed at the end of this
    // statement, and the old rate would be back before the next line.
    const TargetFrameRate thirty(30);
    EXPECT_FLOAT_EQ(Initialized(spawner).StunFrame, 45.0f);
}

// The random draw is handed in as a function, so the test picks the number. A rate of 2500 wins on
// 0 to 2499, which is 2500 of the draws; 2500 itself already loses.
TEST(MasterEnemySpawner, TheTapItemLotteryWinsBelowTheDropRate) {
    Spawner spawner;
    spawner.drop_tap_item_rate = 2500;
    struct Case {
        int drawn;
        bool wins;
    };
    for (const Case& c : {Case{0, true}, Case{2499, true}, Case{2500, false}, Case{9999, false}}) {
        // -1 is neither of the expected bounds, so a lottery that decided without drawing would
        // fail the checks below.
        int calledMin = -1;
        int calledMax = -1;
        const bool wins = spawner.LotTapItem([&](int min, int max) {
            calledMin = min;
            calledMax = max;
            return c.drawn;
        });
        EXPECT_EQ(wins, c.wins) << c.drawn;
        EXPECT_EQ(calledMin, 0);
        EXPECT_EQ(calledMax, 10000);
    }
}

// The clone is not initialized again, so its position and target list must come over from the
// original along with the columns.
TEST(MasterEnemySpawner, ACloneCopiesColumnsAndDerivedValues) {
    Spawner spawner;
    spawner.id = 8;
    spawner.appear_x = 10000;
    spawner.spawn_target_quest_area_uids = "2:4";
    const Spawner original = Initialized(spawner);
    const Spawner clone = original.Clone();
    EXPECT_EQ(clone.id, 8);
    EXPECT_TRUE(clone.AppearPosition.Equals(original.AppearPosition));
    EXPECT_EQ(clone.SpawnTargetQuestAreaUIDs, (std::optional<std::vector<int>>{{2, 4}}));
}

// The seconds and the position arrive in plain units and are stored in ten-thousandths: 40 seconds
// become 400000 for the warning, and the start is 43 seconds, 430000. The row comes back already
// initialized.
TEST(MasterEnemySpawner, TheLastWaveEnemySpawnerWarnsAtItsSecondAndSpawnsThreeSecondsLater) {
    const Spawner lich = Spawner::CreateEnemySpawnerForLich(10002, 3, 4, 175, 12, 40,
                                                            engine::Vector3(2.00004f, -2.00004f, 9.0f));
    EXPECT_EQ(lich.id, 0);
    EXPECT_EQ(lich.enable, 1);
    EXPECT_EQ(lich.quest_id, 10002);
    EXPECT_EQ(lich.area, 3);
    EXPECT_EQ(lich.wave, 4);
    EXPECT_EQ(lich.enemy_id, 175);
    EXPECT_EQ(lich.enemy_level, 12);
    EXPECT_EQ(lich.warning, 1);
    EXPECT_EQ(lich.warning_time, 400000);
    EXPECT_EQ(lich.start_time, 430000);
    EXPECT_EQ(lich.work_time, 0);
    EXPECT_EQ(lich.activate_type, static_cast<int>(EnemyManagerDefs::SpawnerActivateType::WaveProgress));
    EXPECT_EQ(lich.appear_type, 1);
    EXPECT_EQ(lich.AappearAreaType(), EnemySpawnerDefs::AppearAreaType::nCircle);
    EXPECT_EQ(lich.appear_min_r, 0);
    EXPECT_EQ(lich.appear_max_r, 10);
    // 2.00004 and -2.00004 scale to 20000.4 and -20000.4. Rounding down would store -20001 for the
    // second.
    EXPECT_EQ(lich.appear_x, 20000);   // truncated toward zero
    EXPECT_EQ(lich.appear_y, -20000);  // truncated toward zero, not down
    EXPECT_EQ(lich.TargetType(), EnemySpawnerDefs::TargetType::NearPlayer);
    EXPECT_EQ(lich.exponential, 10000);
    EXPECT_EQ(lich.effective_area_r, 1000000);
    EXPECT_EQ(lich.ExpPieceKind(), EnemyManagerDefs::ExpPieceKind::Blue);
    EXPECT_EQ(lich.repeat_count, 1);
    EXPECT_EQ(lich.num_min_enemy, 1);
    EXPECT_EQ(lich.num_max_enemy, 1);
    EXPECT_EQ(lich.SpawnableMaxNum(), 1);
    EXPECT_EQ(lich.SpawnTargetQuestAreaUIDs, std::nullopt);
    // Initialized: rates and the cell centre are set.
    EXPECT_FLOAT_EQ(lich.MoveSpeedRate, 1.0f);
    // The centre is derived from the truncated columns: 2 + 0.5 and -2 + 0.5. The z of 9 that was
    // passed in does not survive.
    EXPECT_TRUE(lich.AppearPosition.Equals(engine::Vector3(2.5f, -1.5f, 0.0f)));
}

// The column's number is the enum value itself, so the row needs no Initialize before Kind is
// asked.
TEST(MasterBreakableObjectSpawner, TheKindIsTheKindColumn) {
    struct Case {
        int kind;
        MasterBreakableObjectSpawner::BreakableObjectKind expected;
    };
    using Kind = MasterBreakableObjectSpawner::BreakableObjectKind;
    for (const Case& c : {Case{1, Kind::Barrel}, Case{2, Kind::Drum}, Case{3, Kind::Pot}}) {
        MasterBreakableObjectSpawner spawner;
        spawner.kind = c.kind;
        EXPECT_EQ(spawner.Kind(), c.expected);
    }
}

// Follows the references between sample tables: a spawner's enemy must exist, and its quest and
// area must have a row whose wave count covers the spawner's wave. Waves count from 1 up to and
// including num_wave.
TEST(MasterEnemySpawner, TheSampleSpawnersSpawnSampleEnemiesInSampleAreaWaves) {
    const MasterList<MasterEnemy> enemies = masterdatatest::ReadSampleTable<MasterEnemy>("master_enemies");
    const MasterList<MasterQuestAreaResource> areas =
        masterdatatest::ReadSampleTable<MasterQuestAreaResource>("master_quest_area_resources");
    MasterList<Spawner> spawners = masterdatatest::ReadSampleTable<Spawner>("master_enemy_spawners");
    // Without rows the loop below would pass without having checked anything.
    ASSERT_FALSE(spawners.empty());
    for (Spawner& spawner : spawners) {
        spawner.Initialize();
        EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(),
                                [&](const MasterEnemy& e) { return e.id == spawner.enemy_id; }))
            << "spawner " << spawner.id;
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                [&](const MasterQuestAreaResource& a) {
                                    return a.quest_id == spawner.quest_id && a.area == spawner.area &&
                                           spawner.wave >= 1 && spawner.wave <= a.num_wave;
                                }))
            << "spawner " << spawner.id;
        EXPECT_GT(spawner.SpawnableMaxNum(), 0) << "spawner " << spawner.id;
    }
    // A lich_id of 0 means that the area has none, so just the other values must name an existing
    // enemy.
    for (const MasterQuestAreaResource& area : areas)
        if (area.lich_id != 0) {
            EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(),
                                    [&](const MasterEnemy& e) { return e.id == area.lich_id; }))
                << "area " << area.id;
        }
}
