#pragma once
// Regular monsters on the real parts of the spawner fixture (quest 10003 on Map00001, the enemy
// pools, plain players): a monster lent from its pool and registered on the map as a spawner's,
// and a behaviour that records what its monster calls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SpawnerFixture.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

namespace enemytest {

// Counts the life-cycle calls; optionally hands its death to the monster's own handling.
class RecordingBehaviour final : public EnemyZakoProcessBase {
  public:
    void Enter() override {
        ++enters;
        firstEntrySeen = firstEntrySeen || IsFirstEntry();
    }
    void Update() override { ++updates; }
    void Exit() override {
        ++exits;
        EnemyZakoProcessBase::Exit();
    }
    void OnDead() override { ++deaths; }
    void OnStartBlownUp() override { ++blowUpStarts; }
    void OnFinishBlowUp() override { ++blowUpFinishes; }
    int enters = 0, updates = 0, exits = 0, deaths = 0, blowUpStarts = 0, blowUpFinishes = 0;
    bool firstEntrySeen = false;
};

// A loop behaviour: at every entry its loop starts from its first step (steps 0) and counts one
// step per cool time of 0 (one fixed step) on the process token.
class CountingLoopBehaviour final : public EnemyZakoProcessBase {
  public:
    void Enter() override { StartLoop(&CountingLoopBehaviour::CountLoopAsync); }
    engine::Task<void> CountLoopAsync(engine::CancellationToken token) {
        ++starts;
        steps = 0;
        for (;;) {
            co_await WaitForCoolTimeAsync(0.0f, token);
            ++steps;
            ++totalSteps;
        }
    }
    int starts = 0, steps = 0, totalSteps = 0;
};

class ZakoTest : public SpawnerTest {
  protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        start = maps->GetMapStartPosition(map->GetMapId());
        // The enemy clock at full speed.
        Step();
        Step();
    }

    // A monster of the row lent from its pool and registered as enemy `enemyId` of `spawnerId`
    // (spawner row 12: no walk-in, no wake-up, or the row given), set up at the position, not yet
    // started.
    EnemySpriteSmallObject* Lend(int row, engine::Vector3 position, int spawnerId = 12,
                                 std::uint16_t enemyId = 1,
                                 std::optional<AreaBoundsInt> bounds = std::nullopt,
                                 const KorvoMasterData::MasterEnemySpawner* spawnerRow = nullptr) {
        EnemyObject::SetupParam param = Param(row, map, 1, spawnerId);
        param.newEnemyId = enemyId;
        param.moveAreaBounds = bounds;
        if (spawnerRow) param.spawnerMaster = spawnerRow;
        auto* monster = dynamic_cast<EnemySpriteSmallObject*>(map->InstanceMapEnemy(param));
        if (monster) monster->transform()->SetPosition(position);
        return monster;
    }

    // The monster started with a recording behaviour in place of its own.
    std::shared_ptr<RecordingBehaviour> Record(EnemySpriteSmallObject& monster) {
        auto behaviour = std::make_shared<RecordingBehaviour>();
        monster.SetActionProcesser(behaviour);
        return behaviour;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    static constexpr int ActionPhase = static_cast<int>(EnemySpriteSmallObject::Phase::ActionProcess);
    MapObject* map = nullptr;
    engine::Vector3 start;
};

}  // namespace enemytest
