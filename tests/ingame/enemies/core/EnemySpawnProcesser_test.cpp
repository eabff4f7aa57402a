// The spawning of one spawner on quest 10003's map: the plan and its draws, the counts of a play,
// the activation, the position shapes, the map's enemy cap, what a direct spawn uses and the
// warning sound.
#include "ingame/enemies/core/EnemySpawnProcesser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "LogCapture.h"
#include "SpawnerFixture.h"
#include "ingame/core/MyRandom.h"
#include "ingame/skills/support/SkillTestAudio.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using AreaType = EnemySpawnerDefs::AppearAreaType;
using Kind = EnemyDefs::Kind;
using KorvoMasterData::MasterEnemySpawner;
using Stream = std::vector<std::tuple<int, float, float, int, int, bool>>;

constexpr int W = 10000;

class SpawnProcesser : public enemytest::SpawnerTest {
  protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        origin = map->GetPosition();
        // Player 1 at the start of the map (12, 4).
        player = AddPlayer(1, origin + engine::Vector3(12.5f, 4.5f, 0.0f));
    }

    // A row of quest 10003 (slimes on a ring by default) changed by the test, kept for the test.
    MasterEnemySpawner& Built(int baseRow = 12) {
        rows.push_back(Row(baseRow));
        MasterEnemySpawner& row = rows.back();
        row.appear_area_limit_range = 0;
        row.enemy_appear_sign_display_time = 0;
        row.warning = 0;
        return row;
    }
    EnemySpawnProcesser& Make(MasterEnemySpawner& row, std::uint32_t seed = 99, int spawnerId = 200,
                              const KorvoMasterData::MasterEnemy* enemy = nullptr) {
        row.Initialize();
        processers.push_back(std::make_unique<EnemySpawnProcesser>());
        processers.back()->Setup(map, map->GetMapId(), spawnerId, row,
                                 enemy ? *enemy : enemies->GetEnemyData(row.enemy_id), seed);
        return *processers.back();
    }
    // n spawns at the chosen offsets: (enemy id, offset x, offset y, coin, heal, tap item).
    Stream Spawn(EnemySpawnProcesser& processer, int n) {
        Stream stream;
        for (int i = 0; i < n; ++i) {
            const engine::Vector3 offset = processer.GetSpawnOffset();
            EnemyObject* enemy = processer.AppearEnemy(offset);
            if (!enemy) {
                ADD_FAILURE() << "no enemy";
                return stream;
            }
            stream.emplace_back(enemy->GetEnemyId(), offset.x, offset.y, enemy->GetCoin(),
                                enemy->GetHealPotionPercent(), enemy->GetIsDropTapItem());
        }
        return stream;
    }
    void Process(EnemySpawnProcesser& processer, int steps) {
        for (int i = 0; i < steps; ++i)
            processer.Process(1.0f);
    }
    static float AngleOf(engine::Vector3 offset, engine::Vector3 center) {
        const float degrees = std::atan2(offset.y - center.y, offset.x - center.x) * 180.0f / 3.14159265f;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }

    MapObject* map = nullptr;
    engine::Vector3 origin;
    Player* player = nullptr;
    std::deque<MasterEnemySpawner> rows;
    std::vector<std::unique_ptr<EnemySpawnProcesser>> processers;
};

// Every shape, sector, frame mode and crowd: two processers of one row and seed give the same
// ids, offsets and rewards; another seed gives other offsets.
TEST_F(SpawnProcesser, TwoProcessersOfOneRowAndSeedSpawnAlike) {
    struct Variant {
        const char* name;
        AreaType area;
        int limitAngle, limitRange, frameMode, crowd, appearType;
    };
    const Variant variants[] = {
        {"circle", AreaType::nCircle, 0, 0, 0, 0, 1},
        {"circle sector", AreaType::nCircle, 90 * W, 120 * W, 0, 0, 1},
        {"rect", AreaType::nRect, 0, 0, 0, 0, 1},
        {"rect sector", AreaType::nRect, 350 * W, 40 * W, 0, 0, 1},
        {"line", AreaType::nLine, 0, 0, 0, 0, 1},
        {"circumference", AreaType::nCircumference, 0, 0, 0, 0, 1},
        {"frame all", AreaType::nRectFrameArea, 0, 0, 1, 0, 1},
        {"frame up and down", AreaType::nRectFrameArea, 0, 0, 2, 0, 1},
        {"frame left and right", AreaType::nRectFrameArea, 0, 0, 3, 0, 1},
        {"crowd rect", AreaType::nRect, 0, 0, 0, 1, 1},
        {"crowd circle around the player", AreaType::nCircle, 0, 0, 0, 1, 2},
        {"rect around the player", AreaType::nRect, 0, 0, 0, 0, 2},
    };
    int spawnerId = 200;
    for (const Variant& v : variants) {
        MasterEnemySpawner& row = Built();
        row.appear_area_type = static_cast<int>(v.area);
        row.appear_area_limit_angle = v.limitAngle;
        row.appear_area_limit_range = v.limitRange;
        row.appear_rect_frame_area_mode = v.frameMode;
        row.crowd_type = v.crowd;
        row.crowd_radius = 2 * W;
        row.appear_type = v.appearType;
        row.appear_rect_w = 10 * W;
        row.appear_rect_h = 6 * W;
        row.appear_rect_frame_area_range = 2 * W;
        row.terminus_x = 16 * W;
        row.terminus_y = 4 * W;
        row.coin_app_rate = 5000;
        row.drop_recovery_item_rate = 5000;
        row.drop_tap_item_rate = 5000;
        EnemySpawnProcesser& a = Make(row, 4242, spawnerId++);
        EnemySpawnProcesser& b = Make(row, 4242, spawnerId++);
        EnemySpawnProcesser& other = Make(row, 777, spawnerId++);
        const Stream first = Spawn(a, 5);
        EXPECT_EQ(first, Spawn(b, 5)) << v.name;
        const Stream third = Spawn(other, 5);
        if (v.area != AreaType::nLine && v.area != AreaType::nCircumference) {
            EXPECT_NE(first, third) << v.name << ": the offsets follow the seed";
        }
        for (auto& made : {&a, &b, &other})
            for (const auto& [id, enemy] : *map->GetEnemyDictionary().Find(made->GetSpawnerId()))
                enemy->Disappear();
    }
}

// A child of the cobras (rows 17, 18): two children of one seed place their slimes alike around
// the parent's first cobra of the play, from half the parent's scale plus half their size out.
TEST_F(SpawnProcesser, ChildrenOfOneSeedGatherAlikeAroundTheParentsFirstEnemy) {
    EnemySpawnProcesser* cobras = map->GetEnemySpanwerProcesserByQuestAreaUID(6);
    ASSERT_NE(cobras, nullptr);
    ASSERT_NE(cobras->AppearEnemy(engine::Vector3(3.0f, 4.0f, 0.0f)), nullptr);
    const EnemySpawnProcesser::ParentEnemyInfo* parent = cobras->GetParentEnemyInfo(0);
    ASSERT_NE(parent, nullptr);
    EXPECT_FLOAT_EQ(parent->Offset.x, 3.0f);
    EXPECT_FLOAT_EQ(parent->Scale, 1.1f);
    EnemySpawnProcesser& a = Make(Built(18), 31);
    EnemySpawnProcesser& b = Make(Built(18), 31, 201);
    Process(a, 1);
    Process(b, 1);
    ASSERT_EQ(map->GetEnemyCountBySpawnerId(200), 3);
    EXPECT_EQ(a.PlayCount(), 1) << "play 0 done";
    std::vector<engine::Vector3> first, second;
    for (const auto& [id, enemy] : *map->GetEnemyDictionary().Find(200)) {
        first.push_back(enemy->transform()->position());
        const float distance =
            (enemy->transform()->position() - origin - engine::Vector3(3, 4, 0)).magnitude();
        EXPECT_GE(distance, 1.1f / 2.0f + a.EnemyColliderSize() / 2.0f - 0.001f);
        EXPECT_LE(distance, 2.5f + 0.001f);
        ASSERT_TRUE(enemy->GetParentEnemyInfo().has_value());
        EXPECT_EQ(enemy->GetParentEnemyInfo()->EnemyId, parent->EnemyId);
    }
    for (const auto& [id, enemy] : *map->GetEnemyDictionary().Find(201))
        second.push_back(enemy->transform()->position());
    EXPECT_EQ(first, second);
}

// A child waits for the parent's first enemy of the same play.
TEST_F(SpawnProcesser, AChildWaitsForItsParentsFirstEnemy) {
    EnemySpawnProcesser& child = Make(Built(18));
    Process(child, 5);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(200), 0);
    EnemySpawnProcesser* cobras = map->GetEnemySpanwerProcesserByQuestAreaUID(6);
    cobras->AppearEnemy({});
    Process(child, 1);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(200), 3);
    ASSERT_EQ(child.PlayCount(), 1);
    Process(child, 5);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(200), 3) << "play 1 waits for the cobras' play 1";
}

// 10 planned over 10 s: at frame 300 the target is 5 (exponent 1) or 2 (exponent 2), and that
// many have appeared; a work time of 0 brings all 10 in the first step.
TEST_F(SpawnProcesser, TheCountRampsOverTheWorkTime) {
    struct Case {
        int exponential, workTime, steps, expected;
    };
    for (const Case c : {Case{W, 10 * W, 300, 5}, Case{2 * W, 10 * W, 300, 2}, Case{W, 0, 1, 10}}) {
        MasterEnemySpawner& row = Built();
        row.num_min_enemy = row.num_max_enemy = 10;
        row.start_time = 0;
        row.work_time = c.workTime;
        row.exponential = c.exponential;
        EnemySpawnProcesser& processer = Make(row, 5, 200 + static_cast<int>(processers.size()));
        Process(processer, c.steps);
        EXPECT_EQ(processer.CalcAppearEnemyCount(), c.expected) << c.exponential << " " << c.workTime;
        EXPECT_EQ(processer.EnemyCount(), c.expected);
        EXPECT_EQ(map->GetEnemyCountBySpawnerId(processer.GetSpawnerId()), c.expected);
    }
}

// Kept at 5 with 3 alive: two more in the step; a removed one is replaced until the keep time
// (60 s) is over, then the play ends.
TEST_F(SpawnProcesser, KeepCountTopsTheLivingUpUntilTheKeepTimeEnds) {
    MasterEnemySpawner& row = Built(15);
    row.start_time = 0;
    row.enemy_appear_sign_display_time = 0;
    EnemySpawnProcesser& processer = Make(row);
    Spawn(processer, 3);
    Process(processer, 1);
    EXPECT_EQ(processer.EnemyCount(), 5);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(200), 5);
    map->GetEnemyObjectById(200, 2)->Disappear();
    Process(processer, 1);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(200), 5);
    EXPECT_EQ(processer.EnemyCount(), 6);
    Process(processer, 60 * 60);
    EXPECT_TRUE(processer.IsFinish());
}

// Length 3.2, collider 1: 4 enemies a play at 0, 1, 2 and 3 along the line; length 0: one.
TEST_F(SpawnProcesser, ALineTakesOneEnemyPerColliderSize) {
    KorvoMasterData::MasterEnemy wide = enemies->GetEnemyData(101);
    wide.zako_enemy_collider_radius = 5000;
    wide.Initialize();
    ASSERT_FLOAT_EQ(wide.ZakoColliderRadius(), 0.5f);
    MasterEnemySpawner& row = Built();
    row.appear_area_type = static_cast<int>(AreaType::nLine);
    row.appear_x = 0;
    row.appear_y = 0;
    row.terminus_x = 37000;
    row.terminus_y = 5000;
    EnemySpawnProcesser& processer = Make(row, 1, 200, &wide);
    ASSERT_EQ(processer.NumEnemyList(), std::vector<int>{4});
    const Stream stream = Spawn(processer, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::get<1>(stream[static_cast<std::size_t>(i)]), 0.5f + static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(std::get<2>(stream[static_cast<std::size_t>(i)]), 0.5f, 1e-5f);
    }
    MasterEnemySpawner& point = Built();
    point.appear_area_type = static_cast<int>(AreaType::nLine);
    point.appear_x = point.appear_y = 0;
    point.terminus_x = point.terminus_y = 5000;
    EXPECT_EQ(Make(point, 1, 201, &wide).NumEnemyList(), std::vector<int>{1});
}

TEST_F(SpawnProcesser, ACircumferenceOfFourTakesTheQuarters) {
    MasterEnemySpawner& row = Built();
    row.appear_area_type = static_cast<int>(AreaType::nCircumference);
    row.num_min_enemy = row.num_max_enemy = 4;
    row.appear_max_r = 2 * W;
    EnemySpawnProcesser& processer = Make(row);
    const engine::Vector3 center = processer.GetAppearPosition();
    const Stream stream = Spawn(processer, 4);
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 offset(std::get<1>(stream[static_cast<std::size_t>(i)]),
                                     std::get<2>(stream[static_cast<std::size_t>(i)]), 0.0f);
        EXPECT_NEAR((offset - center).magnitude(), 2.0f, 1e-4f);
        const float angle = AngleOf(offset, center);
        EXPECT_NEAR(std::fmod(angle + 1.0f, 360.0f) - 1.0f, 90.0f * static_cast<float>(i), 1e-3f) << i;
    }
}

// Centre 350, range 40: angles from 330 to 370, wrapped to 330..360 and 0..10; both sides drawn.
TEST_F(SpawnProcesser, ASectorAcrossZeroWraps) {
    MasterEnemySpawner& row = Built();
    row.appear_min_r = row.appear_max_r = 5 * W;
    row.appear_area_limit_angle = 350 * W;
    row.appear_area_limit_range = 40 * W;
    EnemySpawnProcesser& processer = Make(row);
    const engine::Vector3 center = processer.GetAppearPosition();
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        const float angle = AngleOf(processer.GetSpawnOffset(), center);
        EXPECT_TRUE(angle >= 329.99f || angle <= 10.01f) << angle;
        low = low || angle < 10.01f;
        high = high || angle > 329.99f;
    }
    EXPECT_TRUE(low && high);
}

// UpAndDownSide, 10 x 6, band 2: t is drawn from 0 to 16 and t = 16 itself, the inclusive top, lies
// on the left band at y = -2 (found by seed).
TEST_F(SpawnProcesser, TheTopOfTheFrameDrawFallsOnTheLeftBand) {
    std::uint32_t seed = 1;
    for (;; ++seed) {
        MyRandom probe(seed);
        if (probe.Rangef1000(0.0f, 16.0f) == 16.0f) break;
        ASSERT_LT(seed, 2000000u);
    }
    MasterEnemySpawner& row = Built();
    row.appear_area_type = static_cast<int>(AreaType::nRectFrameArea);
    row.appear_rect_frame_area_mode = 2;
    row.appear_rect_w = 10 * W;
    row.appear_rect_h = 6 * W;
    row.appear_rect_frame_area_range = 2 * W;
    row.num_min_enemy = row.num_max_enemy = 1;
    EnemySpawnProcesser& processer = Make(row, seed);
    const engine::Vector3 relative = processer.GetSpawnOffset() - processer.GetAppearPosition();
    EXPECT_NEAR(relative.y, -2.0f, 1e-4f);
    EXPECT_GE(relative.x, -5.0f - 1e-4f);
    EXPECT_LE(relative.x, -3.0f + 1e-4f);
}

// One player and a fixed count: the plan draws nothing; two players and a range: it draws.
TEST_F(SpawnProcesser, ThePlanDrawsNothingForSpansBelowTwo) {
    MasterEnemySpawner& row = Built();
    row.num_min_enemy = row.num_max_enemy = 4;
    row.repeat_count = 3;
    const MyRandom fresh(123);
    EnemySpawnProcesser& fixed = Make(row, 123);
    EXPECT_EQ(fixed.Random().x, fresh.x);
    EXPECT_EQ(fixed.Random().w, fresh.w);
    EXPECT_EQ(fixed.TargetPlayerIdList(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(fixed.TotalAppCount(), 12);
    AddPlayer(2, origin);
    MasterEnemySpawner& ranged = Built();
    ranged.num_min_enemy = 2;
    ranged.num_max_enemy = 6;
    EnemySpawnProcesser& drawn = Make(ranged, 123, 201);
    EXPECT_NE(drawn.Random().w, fresh.w);
}

// Wave 2's row: inactive in wave 1, active once the map is in wave 2 and holds its start time.
TEST_F(SpawnProcesser, AWaveRowActivatesWithItsWavesStartTime) {
    MasterEnemySpawner& row = Built(17);
    EnemySpawnProcesser& processer = Make(row);
    map->SetStartWave(1);
    map->StartWaveBattle();
    processer.CheckActivate();
    EXPECT_FALSE(processer.IsActivated());
    map->SetNextWave();
    processer.CheckActivate();
    EXPECT_FALSE(processer.IsActivated()) << "no start time of wave 2 yet";
    map->StartWaveBattle();
    processer.CheckActivate();
    EXPECT_TRUE(processer.IsActivated());
    EXPECT_FLOAT_EQ(processer.Timer(), 0.0f);
}

// The activation circle counts human players strictly inside it; partner slots never.
TEST_F(SpawnProcesser, DistanceActivationTakesHumanPlayersStrictlyInside) {
    MasterEnemySpawner& row = Built();
    row.activate_type = 2;
    row.activate_x = 20 * W;
    row.activate_y = 4 * W;
    row.activate_r = 3 * W;
    EnemySpawnProcesser& processer = Make(row);
    const engine::Vector3 center = origin + engine::Vector3(20.5f, 4.5f, 0.0f);
    Player* partner = AddPlayer(2, center);
    EXPECT_FALSE(processer.CheckActivateCondition()) << "player 2 is a partner";
    player->transform()->SetPosition(center + engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(processer.CheckActivateCondition()) << "on the circle";
    player->transform()->SetPosition(center + engine::Vector3(2.9f, 0.0f, 0.0f));
    EXPECT_TRUE(processer.CheckActivateCondition());
    (void)partner;
}

// All-kill counts the map's kills of the watched spawner, all-clear its removals.
TEST_F(SpawnProcesser, KillAndClearActivationFollowTheWatchedSpawner) {
    EnemySpawnProcesser* birds = map->GetEnemySpanwerProcesserByQuestAreaUID(2);
    ASSERT_NE(birds, nullptr);
    ASSERT_EQ(birds->TotalAppCount(), 12) << "6 a play, two plays";
    MasterEnemySpawner& killRow = Built();
    killRow.activate_type = 6;
    killRow.active_target_quest_area_uid = 2;
    EnemySpawnProcesser& onKill = Make(killRow);
    EnemySpawnProcesser& onClear = Make(Built(16), 99, 201);
    EXPECT_FALSE(onKill.CheckActivateCondition());
    map->AddKillEnemyCount(102, 1, birds->GetSpawnerId(), 11);
    EXPECT_FALSE(onKill.CheckActivateCondition());
    map->AddKillEnemyCount(102, 1, birds->GetSpawnerId(), 1);
    EXPECT_TRUE(onKill.CheckActivateCondition());
    EXPECT_EQ(map->GetKillCountByEnmeyKind(1, 102), 12);
    EXPECT_FALSE(onClear.CheckActivateCondition()) << "killed, not removed";
    const int appeared = birds->AppearedCount();
    for (int i = 0; i < 12; ++i)
        birds->AppearEnemy({});
    EXPECT_EQ(birds->AppearedCount(), appeared + 12);
    for (int id = 1; id <= 12; ++id)
        map->GetEnemyObjectById(birds->GetSpawnerId(), static_cast<std::uint16_t>(id))->Disappear();
    EXPECT_TRUE(onClear.CheckActivateCondition());
}

// In solo play the timer stands while no player is a candidate (off the map, or not targetable).
TEST_F(SpawnProcesser, TheSoloTimerStopsWithoutCandidates) {
    MasterEnemySpawner& row = Built();
    row.start_time = 100 * W;
    EnemySpawnProcesser& processer = Make(row);
    Process(processer, 10);
    EXPECT_FLOAT_EQ(processer.Timer(), 10.0f);
    player->CurrentMapId = 2;
    Process(processer, 10);
    EXPECT_FLOAT_EQ(processer.Timer(), 10.0f);
    player->CurrentMapId = 1;
    player->statuses.SetCurrentHp(0);
    Process(processer, 10);
    EXPECT_FLOAT_EQ(processer.Timer(), 10.0f);
    player->statuses.SetCurrentHp(1);
    Process(processer, 5);
    EXPECT_FLOAT_EQ(processer.Timer(), 15.0f);
}

// With the map full, common enemies wait (and come when there is room); an elite does not.
TEST_F(SpawnProcesser, TheMapCapHoldsBackOnlyCommonEnemies) {
    for (int i = 1; i <= map->GetMaxInGameMapEnemies(); ++i)
        map->GetEnemyDictionary().GetOrAdd(250).Set(static_cast<std::uint16_t>(i), nullptr);
    MasterEnemySpawner& row = Built();
    row.work_time = 0;
    EnemySpawnProcesser& common = Make(row);
    Process(common, 3);
    EXPECT_EQ(common.EnemyCount(), 0);
    EXPECT_FALSE(common.IsFinish());
    MasterEnemySpawner& eliteRow = Built();
    eliteRow.work_time = 0;
    KorvoMasterData::MasterEnemy elite = enemies->GetEnemyData(101);
    elite.category = static_cast<int>(EnemyDefs::Category::EliteZako);
    elite.Initialize();
    EnemySpawnProcesser& notCapped = Make(eliteRow, 99, 201, &elite);
    Process(notCapped, 1);
    EXPECT_EQ(notCapped.EnemyCount(), notCapped.NumEnemyList()[0]);
    for (const auto& [id, enemy] : *map->GetEnemyDictionary().Find(201))
        enemy->Disappear();
    map->GetEnemyDictionary().Find(250)->Remove(1);
    map->GetEnemyDictionary().Find(250)->Remove(2);
    Process(common, 1);
    EXPECT_EQ(common.EnemyCount(), 2) << "as many as there is room for";
}

// After the last play: no chased player and play 0's plan, whose circumference of 4 goes on at the
// next quarter without a warning; a circumference of no planned enemy takes angle 0 with one warning.
TEST_F(SpawnProcesser, ADirectSpawnAfterThePlaysUsesPlayZeroAndNoChasedPlayer) {
    testsupport::LogCapture log;
    MasterEnemySpawner& row = Built();
    row.target_type = 2;
    row.appear_area_type = static_cast<int>(AreaType::nCircumference);
    row.work_time = 0;
    row.num_min_enemy = row.num_max_enemy = 4;
    row.appear_max_r = 2 * W;
    EnemySpawnProcesser& processer = Make(row);
    Process(processer, 1);
    ASSERT_EQ(processer.EnemyCount(), 4);
    EXPECT_EQ(map->GetEnemyObjectById(200, 1)->GetTargetPlayerBySpawner(), player);
    Process(processer, 1);
    ASSERT_TRUE(processer.IsFinish());
    const engine::Vector3 center = processer.GetAppearPosition();
    // A direct spawn at the processer's next offset, expected at (dx, dy) from the centre and
    // chasing nobody.
    const auto spawnsAt = [&](float dx, float dy, const char* angle) {
        SCOPED_TRACE(angle);
        const engine::Vector3 offset = processer.GetSpawnOffset();
        EnemyObject* spawned = processer.AppearEnemy(offset);
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->GetTargetPlayerBySpawner(), nullptr);
        EXPECT_NEAR(offset.x - center.x, dx, 1e-4f);
        EXPECT_NEAR(offset.y - center.y, dy, 1e-4f);
    };
    ASSERT_NO_FATAL_FAILURE(spawnsAt(2.0f, 0.0f, "4 planned in play 0: 360 degrees"));
    ASSERT_NO_FATAL_FAILURE(spawnsAt(0.0f, 2.0f, "play 0's next quarter: 90 degrees"));
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty()) << "play 0 plans 4: nothing to warn of";

    MasterEnemySpawner& scripted = Built();
    scripted.appear_type = 3;
    scripted.repeat_count = 0;
    scripted.appear_area_type = static_cast<int>(AreaType::nCircumference);
    scripted.appear_max_r = 2 * W;
    EnemySpawnProcesser& byOthers = Make(scripted, 99, 201);
    EXPECT_TRUE(byOthers.IsFinish());
    log.Clear();
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 first = byOthers.GetSpawnOffset();
        EXPECT_NEAR(first.x - byOthers.GetAppearPosition().x, 2.0f, 1e-4f);
        ASSERT_NE(byOthers.AppearEnemy(first), nullptr);
    }
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

// The in-game audio manager on the null device, made before the test's processers so they hold it.
class SpawnWarning : public SpawnProcesser {
  protected:
    void SetUp() override {
        SpawnProcesser::SetUp();
        if (HasFatalFailure()) return;
        audio.emplace();
    }
    void TearDown() override {
        SpawnProcesser::TearDown();
        audio.reset();
    }

    // One spawner step a frame: a sound group takes a play only a few frames after its last one.
    void ProcessFrames(EnemySpawnProcesser& processer, int frames) {
        for (int i = 0; i < frames; ++i) {
            processer.Process(1.0f);
            Step();
        }
    }

    std::optional<skillprocesstest::SkillTestAudio> audio;
};

// A warning row of a common enemy, warning at 0.5 s and spawning at 1 s: the enemy warning plays
// once, past the warning time and before the first enemy; the spawn does not play it again.
TEST_F(SpawnWarning, TheEnemyWarningPlaysOnceBeforeTheSpawn) {
    audio->Register(KorvoAudioDefinition::InGameCommonSound::Kind::WarningAppearEnemy);
    MasterEnemySpawner& row = Built();
    row.warning = 1;
    row.warning_time = W / 2;
    row.start_time = W;
    row.work_time = 0;
    EnemySpawnProcesser& processer = Make(row);
    ProcessFrames(processer, 30);
    EXPECT_EQ(audio->PlayingSounds(), 0) << "30 frames: not past the warning time";
    ProcessFrames(processer, 1);
    EXPECT_EQ(audio->PlayingSounds(), 1);
    EXPECT_EQ(processer.EnemyCount(), 0);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(200), 0) << "the warning comes before the spawn";
    ProcessFrames(processer, 29);
    ASSERT_EQ(map->GetEnemyCountBySpawnerId(200), processer.NumEnemyList()[0]) << "60 frames: the start";
    ProcessFrames(processer, 60);
    EXPECT_EQ(audio->PlayingSounds(), 1) << "played once";
}

}  // namespace
