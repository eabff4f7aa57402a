// The enemies' clocks in network play on quest 10003 and the test room: an enemy's life, a
// limited-time monster's life and a keep-count spawner's keep window run on the room's battle
// clock, as the spawners' timers do, so a device whose steps stood still (in the background)
// counts the same time as the others.
// Solo play counts its own steps (the registry and spawn tests pin that).
#include <gtest/gtest.h>

#include <memory>

#include "SpawnerFixture.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"
#include "masterdata/tables/EnemyTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/TestRoom.h"

namespace {

class NetworkBattleClock : public enemytest::SpawnerTest {
  protected:
    void InstanceNoPlayers() override {
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(1));
        room->Join(2);
        room->SetServerTime(now);
        players->SetMultiPlayFlag(true, true, 1);
        players->InstancePlayers({}, 1, PlayerManager::MaxPlayers);
    }
    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        near = map->GetPosition() + engine::Vector3(12.5f, 4.5f, 0.0f);
        AddPlayer(1, near);
        slimes = map->GetEnemySpanwerProcesserByQuestAreaUID(3);
        ASSERT_NE(slimes, nullptr);
    }
    // The room's clock goes on by the milliseconds.
    void Pass(int milliseconds) {
        now += milliseconds;
        room->SetServerTime(now);
    }
    // Steps of 1/60 s each on the room's clock (16 or 17 ms, 50 ms in three).
    void StepsInTime(int steps) {
        for (int i = 0; i < steps; ++i) {
            Pass(i % 3 == 2 ? 16 : 17);
            Step();
        }
    }

    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
    std::int32_t now = 50000;
    MapObject* map = nullptr;
    engine::Vector3 near;
    EnemySpawnProcesser* slimes = nullptr;
};

// A second of steps is 60 frames of life; five seconds without a step add 300 at the next one,
// enough for the screen-out removal; the time it spent hidden counts nothing.
TEST_F(NetworkBattleClock, AnEnemysLifeTakesTheBattleTimeOfTheStepsThisDeviceDidNotMake) {
    EnemyObject* slime = slimes->AppearEnemy(near - map->GetPosition());
    ASSERT_NE(slime, nullptr);
    StepsInTime(60);
    EXPECT_NEAR(slime->LiveTime(), 60.0f, 1.5f);
    EXPECT_FALSE(slime->IsEnableScreenOutDeath());
    Pass(5000);
    Step();
    EXPECT_NEAR(slime->LiveTime(), 361.0f, 1.5f);
    EXPECT_TRUE(slime->IsEnableScreenOutDeath());

    EnemyObject* hidden = slimes->AppearEnemy(near - map->GetPosition());
    ASSERT_NE(hidden, nullptr);
    hidden->gameObject()->SetActive(false);
    StepsInTime(120);
    hidden->gameObject()->SetActive(true);
    StepsInTime(60);
    EXPECT_NEAR(hidden->LiveTime(), 60.0f, 1.5f) << "two seconds inactive, one active";
}

// Quest 10003's bird lives 600 frames (life_time) once it acts: after two seconds of steps and ten
// without, it leaves at the next step.
TEST_F(NetworkBattleClock, ALimitedTimeMonsterLeavesAfterItsLifeOfBattleTime) {
    EnemySpawnProcesser* birds = map->GetEnemySpanwerProcesserByQuestAreaUID(2);
    ASSERT_NE(birds, nullptr);
    EnemyObject* bird = birds->AppearEnemy(near - map->GetPosition());
    ASSERT_NE(bird, nullptr);
    ASSERT_EQ(bird->EnemyData()->life_time, 600);
    const int spawnerId = bird->GetSpawnerId();
    const std::uint16_t enemyId = bird->GetEnemyId();
    StepsInTime(120);
    ASSERT_NE(map->GetEnemyObjectById(spawnerId, enemyId), nullptr);
    Pass(10000);
    Step();
    Step();
    EXPECT_EQ(map->GetEnemyObjectById(spawnerId, enemyId), nullptr);
    EXPECT_TRUE(bird->IsReleased()) << "back in its pool";
}

// A spawner's standalone copy of a row of quest 10003, seen by the map without an appear sign.
std::unique_ptr<EnemySpawnProcesser> StandaloneProcesser(KorvoMasterData::MasterEnemySpawner& row,
                                                         MapObject& map, EnemyManager& enemies) {
    row.enemy_appear_sign_display_time = 0;
    row.warning = 0;
    row.Initialize();
    auto processer = std::make_unique<EnemySpawnProcesser>();
    processer->Setup(&map, map.GetMapId(), 200, row, enemies.GetEnemyData(row.enemy_id), 99);
    return processer;
}

// Ten slimes over 10 s, one a second: a first look 5.5 s after the activation stamp (another
// device's, or this one back from the background) makes the five due, each as old as the time
// since it was due; the sixth, due at 6 s and made at 6.05 s, is three frames old.
TEST_F(NetworkBattleClock, EnemiesMadeLateAreAsOldAsTheTimeSinceTheyWereDue) {
    KorvoMasterData::MasterEnemySpawner row = Row(12);
    row.work_time = 100000;
    row.num_min_enemy = row.num_max_enemy = 10;
    auto processer = StandaloneProcesser(row, *map, *enemies);
    processer->ActivateSpanwer(now);
    Pass(5500);
    processer->Process(1.0f);
    ASSERT_EQ(processer->EnemyCount(), 5);
    for (int id = 1; id <= 5; ++id) {
        const EnemyObject* slime = map->GetEnemyObjectById(200, static_cast<std::uint16_t>(id));
        ASSERT_NE(slime, nullptr) << id;
        EXPECT_NEAR(slime->SpawnAgeFrames(), 330.0f - 60.0f * static_cast<float>(id), 0.5f) << id;
        EXPECT_FLOAT_EQ(slime->LiveTime(), slime->SpawnAgeFrames()) << id;
    }
    Pass(550);
    processer->Process(1.0f);
    ASSERT_EQ(processer->EnemyCount(), 6);
    const EnemyObject* sixth = map->GetEnemyObjectById(200, 6);
    ASSERT_NE(sixth, nullptr);
    EXPECT_NEAR(sixth->SpawnAgeFrames(), 3.0f, 0.5f);
}

// The first play's line of birds (life_time 600) is due 1 s after the stamp and made at 5 s, 240
// frames old: the first bird's life count starts there, so it leaves about 11 s after the stamp,
// not 15 s.
TEST_F(NetworkBattleClock, ALimitedTimeMonsterMadeLateCountsItsLifeFromWhenItWasDue) {
    KorvoMasterData::MasterEnemySpawner row = Row(13);
    auto processer = StandaloneProcesser(row, *map, *enemies);
    processer->ActivateSpanwer(now);
    Pass(5000);
    processer->Process(1.0f);
    ASSERT_GT(processer->AppearedCount(), 0) << "the first play's line of birds";
    const EnemyObject* bird = map->GetEnemyObjectById(200, 1);
    ASSERT_NE(bird, nullptr);
    ASSERT_EQ(bird->EnemyData()->life_time, 600);
    EXPECT_NEAR(bird->SpawnAgeFrames(), 240.0f, 0.5f);
    StepsInTime(30);
    Pass(5000);
    Step();
    ASSERT_NE(map->GetEnemyObjectById(200, 1), nullptr) << "about 570 frames of life";
    Pass(1000);
    Step();
    Step();
    EXPECT_EQ(map->GetEnemyObjectById(200, 1), nullptr);
}

// A 1 s appear sign in the wave battle waits on the battle clock: a step 5 s later shows its enemy
// however few frames came between.
TEST_F(NetworkBattleClock, AnAppearSignEndsOnTheBattleClock) {
    for (const auto& [id, spawner] : map->EnemySpawners())
        spawner->StopSpawn();
    map->SetStartWave(1);
    map->StartWaveBattle();
    KorvoMasterData::MasterEnemySpawner row = Row(12);
    auto processer = StandaloneProcesser(row, *map, *enemies);
    row.enemy_appear_sign_display_time = 10000;
    row.Initialize();
    EnemyObject* slime = processer->AppearEnemy(near - map->GetPosition());
    ASSERT_NE(slime, nullptr);
    StepsInTime(3);
    ASSERT_FALSE(slime->gameObject()->activeSelf()) << "behind its sign";
    Pass(5000);
    Step();
    Step();
    EXPECT_TRUE(slime->gameObject()->activeSelf());
}

// Kept for 60 s from its start: the window is still open after 59 s of battle time, and a step
// after 61 s ends the play however few steps came between.
TEST_F(NetworkBattleClock, AKeepWindowEndsOnTheBattleClock) {
    KorvoMasterData::MasterEnemySpawner row = Row(15);
    row.start_time = 0;
    row.enemy_appear_sign_display_time = 0;
    row.warning = 0;
    row.Initialize();
    ASSERT_TRUE(row.IsKeepEnemyCount());
    ASSERT_FLOAT_EQ(row.KeepEnemyCountFrame, 3600.0f);
    EnemySpawnProcesser processer;
    processer.Setup(map, map->GetMapId(), 200, row, enemies->GetEnemyData(row.enemy_id), 99);
    processer.ActivateSpanwer(now);
    Pass(1000);
    processer.Process(1.0f);
    EXPECT_EQ(processer.EnemyCount(), 5);
    EXPECT_FALSE(processer.IsFinishPlayOnece());
    Pass(58000);
    processer.Process(1.0f);
    EXPECT_FALSE(processer.IsFinish());
    EXPECT_EQ(processer.EnemyCount(), 5);
    Pass(2000);
    processer.Process(1.0f);
    EXPECT_TRUE(processer.IsFinish()) << "one play of the row";
}

}  // namespace
