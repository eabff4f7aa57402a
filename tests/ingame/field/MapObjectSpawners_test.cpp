// What the map object does with its spawners and enemies: the catch-up of a start part way into
// the start wave, the kill without counting at the area's last wave, and whether the current
// wave has a boss spawner.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FieldFixture.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "masterdata/tables/EnemyTables.h"
#include "support/LogCapture.h"

namespace {

using fieldtest::Area;
using fieldtest::Light;
using KorvoMasterData::MasterEnemySpawner;

constexpr int kWaveProgress = 1;
constexpr int kDistanceToPlayer = 2;

// An enemy whose HP the test sets.
class TestEnemy : public EnemyObject {
  public:
    void SetHp(std::int64_t hp) { Hp = hp; }
};

class Spawners : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        tables.lists.masterMapLights = {Light(1, false)};
        tables.lists.masterDataEnemySpawners.emplace();
        tables.lists.masterDataEnemies.emplace();
        for (const auto& [id, category] : {std::pair{101, 1}, std::pair{900, 3}})
            tables.lists.masterDataEnemies->push_back(fieldtest::Enemy(id, category));
    }
    void AddSpawner(int id, int wave, int activateType, int startTime, int enemyId = 101) {
        MasterEnemySpawner spawner;
        spawner.id = id;
        spawner.enable = 1;
        spawner.quest_id = 100;
        spawner.area = 1;
        spawner.wave = wave;
        spawner.enemy_id = enemyId;
        spawner.activate_type = activateType;
        spawner.start_time = startTime * 10000;
        spawner.repeat_count = 1;
        tables.lists.masterDataEnemySpawners->push_back(spawner);
    }
    // Quest 100, one area of `waves` waves with the spawners added, opened at wave 1.
    MapObject* Open(int waves = 2) {
        const char* conditions = waves == 3   ? "E101:1>E101:1>E101:1"
                                 : waves == 2 ? "E101:1>E101:1"
                                              : "E101:1";
        tables.lists.masterQuestAreaResources = {Area(1, 100, 1, conditions, waves)};
        MapObject* map = StartQuest(Manager(tables), 100, true);
        if (map) map->SetStartWave(1);
        return map;
    }
    // The spawner of a spawner row.
    static const EnemySpawner& SpawnerOfRow(const MapObject& map, int rowId) {
        for (const auto& [id, spawner] : map.EnemySpawners())
            if (spawner->spawnerProcesser->spawnerMaster->id == rowId) return *spawner.Get();
        throw std::logic_error("no spawner of row " + std::to_string(rowId));
    }

    fieldtest::WrittenTables tables;
};

// A start 10 s into wave 1 (600 frames): wave-progress spawners due at 5 s stop, those due at
// 10 s (not before) or 20 s go on from frame 600, so do spawners of another activation; wave 2's
// spawners are left alone.
TEST_F(Spawners, AStartIntoTheStartWaveStopsTheSpawnersAlreadyDueAndAdvancesTheOthers) {
    AddSpawner(1, 1, kWaveProgress, 5);
    AddSpawner(2, 1, kWaveProgress, 10);
    AddSpawner(3, 1, kWaveProgress, 20);
    AddSpawner(4, 1, kDistanceToPlayer, 1);
    AddSpawner(5, 2, kWaveProgress, 1);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->EnemySpawners().size(), 5u);
    EXPECT_FLOAT_EQ(SpawnerOfRow(*map, 3).spawnerProcesser->StartTime(), 1200.0f) << "seconds x 60";
    map->SetStartWaveTime(10);
    struct Expected {
        int row;
        bool finished;
        float pastFrames;
    };
    for (const Expected& e : std::vector<Expected>{
             {1, true, 0.0f}, {2, false, 600.0f}, {3, false, 600.0f}, {4, false, 600.0f}, {5, false, 0.0f}}) {
        const EnemySpawner& spawner = SpawnerOfRow(*map, e.row);
        EXPECT_EQ(spawner.finished, e.finished) << "row " << e.row;
        EXPECT_FLOAT_EQ(spawner.spawnerProcesser->WavePastFrame(), e.pastFrames) << "row " << e.row;
    }
}

// Of three waves, each wave's spawner activates in its own wave only once that wave has its start
// time, the third's not before.
TEST_F(Spawners, EachWavesSpawnerActivatesInItsWaveOfThree) {
    for (int wave = 1; wave <= 3; ++wave)
        AddSpawner(wave, wave, kWaveProgress, 0);
    MapObject* map = Open(3);
    ASSERT_NE(map, nullptr);
    auto activated = [&] {
        std::vector<bool> rows;
        for (int row = 1; row <= 3; ++row) {
            EnemySpawnProcesser& processer = *SpawnerOfRow(*map, row).spawnerProcesser;
            processer.CheckActivate();
            rows.push_back(processer.IsActivated());
        }
        return rows;
    };
    map->StartWaveBattle();
    EXPECT_EQ(activated(), (std::vector<bool>{true, false, false}));
    map->SetNextWave();
    EXPECT_EQ(activated(), (std::vector<bool>{true, false, false})) << "no start time of wave 2 yet";
    map->StartWaveBattle();
    EXPECT_EQ(activated(), (std::vector<bool>{true, true, false}));
    map->SetNextWave();
    EXPECT_EQ(activated(), (std::vector<bool>{true, true, false})) << "no start time of wave 3 yet";
    map->StartWaveBattle();
    EXPECT_EQ(activated(), (std::vector<bool>{true, true, true}));
}

TEST_F(Spawners, NoStartOffsetLeavesTheSpawnersAlone) {
    AddSpawner(1, 1, kWaveProgress, 0);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    map->SetStartWaveTime(0);
    EXPECT_FALSE(SpawnerOfRow(*map, 1).finished);
    EXPECT_FLOAT_EQ(SpawnerOfRow(*map, 1).spawnerProcesser->WavePastFrame(), 0.0f);
}

// Only the end of the area's last wave kills the registered enemies, without counting them; a
// dead enemy stays as it was.
TEST_F(Spawners, TheLastWaveEndKillsEveryRegisteredEnemyWithoutCounting) {
    AddSpawner(1, 1, kWaveProgress, 0);
    AddSpawner(2, 2, kWaveProgress, 0);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    std::vector<TestEnemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<TestEnemy>();
        enemy->SetHp(50);
        enemies.push_back(enemy);
    }
    enemies[2]->isDead = true;
    map->GetEnemyDictionary().GetOrAdd(2).Set(1, enemies[0]);
    map->GetEnemyDictionary().GetOrAdd(3).Set(1, enemies[1]);
    map->GetEnemyDictionary().GetOrAdd(3).Set(2, enemies[2]);
    map->StartWaveBattle();
    map->FinishToCurrentWave();
    EXPECT_FALSE(enemies[0]->isDead) << "wave 1 of 2";
    EXPECT_EQ(enemies[0]->GetHp(), 50);
    map->SetNextWave();
    map->StartWaveBattle();
    map->FinishToCurrentWave();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(enemies[i]->isDead) << i;
        EXPECT_EQ(enemies[i]->GetHp(), 0) << i;
    }
    EXPECT_EQ(enemies[2]->GetHp(), 50) << "already dead";
    EXPECT_EQ(map->GetKillCountByEnmeyKind(1, 101) + map->GetKillCountByEnmeyKind(2, 101), 0);
    EXPECT_EQ(map->GetPhase(), MapObject::Phase::Endinig);
}

TEST_F(Spawners, AWaveHasABossSpawnerWhenOneOfItsSpawnersSpawnsAMapBoss) {
    AddSpawner(1, 1, kWaveProgress, 0, 101);
    AddSpawner(2, 1, kWaveProgress, 0, 555);  // no enemy row: refused, no boss
    AddSpawner(3, 2, kWaveProgress, 0, 900);
    testsupport::LogCapture log({"spawner row 2: enemy_id cannot be used"});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->HasBossSpawnerInCurrentWave());
    map->SetNextWave();
    EXPECT_TRUE(map->HasBossSpawnerInCurrentWave());
}

TEST_F(Spawners, WithEnemiesOffNoWaveHasABossSpawner) {
    AddSpawner(1, 1, kWaveProgress, 0, 900);
    tables.lists.masterQuestAreaResources = {Area(1, 100, 1, "E900:1")};
    MapObject* map = StartQuest(Manager(tables), 100, false);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->HasBossSpawnerInCurrentWave());
}

}  // namespace
