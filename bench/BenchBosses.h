#pragma once
// What the boss benches share on the battle arena: where its 4 players stand, the wait for bosses
// to come out of their entrance, and a spawner map on its ground.
#include <cstdint>
#include <vector>

#include "BenchBattleArena.h"
#include "EnemyArena.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

namespace benchbosses {

// Where player i of 4 stands: the middles of the arena's quarters, among the enemies.
inline engine::Vector3 QuarterMiddle(int i) {
    const float quarter = benchbattlearena::BattleArena::kSide / 4.0f;
    return engine::Vector3(quarter * static_cast<float>(1 + 2 * (i % 2)),
                           quarter * static_cast<float>(1 + 2 * (i / 2)), 0.0f);
}

// Steps until every boss is in AIMove (their entrance over); false after 600.
inline bool StepUntilMoving(benchbattlearena::BattleArena& battle,
                            const std::vector<EnemySpineMiddleBossObject*>& bosses) {
    for (int i = 0; i < 600; ++i) {
        bool moving = true;
        for (const EnemySpineMiddleBossObject* boss : bosses)
            moving = moving && boss->IsMoving();
        if (moving) return true;
        battle.RunStep();
    }
    return false;
}

// A map of spawned enemies on the battle arena's open ground (its walkable cells): the enemies added
// found by id (the gauges look them up), five bars a gauge, at most `maxEnemies`; no spawners.
class SpawnerMapArena final : public IEnemySpawnerMapHost {
  public:
    explicit SpawnerMapArena(int maxEnemies)
        : open_(benchbattlearena::BattleArena::kSide),
          host_(engine::GameObject::Create("SpawnerMapArena")->AddComponent<ActionObject>()),
          maxEnemies_(maxEnemies) {}
    void Add(EnemyObject& enemy) { enemies_.emplace_back(&enemy); }

    int GetMapId() const override { return open_.GetMapId(); }
    engine::Vector3 GetPosition() const override { return open_.GetPosition(); }
    int GetCurrentWave() const override { return open_.GetCurrentWave(); }
    float GetMapHpAddjustRate(int wave) const override { return open_.GetMapHpAddjustRate(wave); }
    float GetMapAttackAddjustRate(int wave) const override { return open_.GetMapAttackAddjustRate(wave); }
    std::int64_t CalcMaxHPInArea(int quest, float rate, bool mapBoss) const override {
        return open_.CalcMaxHPInArea(quest, rate, mapBoss);
    }
    int GetMiddleBossMaxHpGaugeType() const override { return 5; }
    const MapAnalyzer* GetMapAnalyzer() const override { return open_.GetMapAnalyzer(); }
    engine::Vector3 GetEnemyMapStartPosition() const override { return open_.GetEnemyMapStartPosition(); }
    engine::Vector3 GetBossSpecialPosition() const override { return open_.GetBossSpecialPosition(); }
    bool DisappearEnemy(int, std::uint16_t) override { return false; }
    ActionObject& HostObject() override { return *host_; }
    bool IsContainsWaveTime(int) const override { return true; }
    bool EnableSpawnerProgress() const override { return false; }
    bool IsNowWaveBattle() const override { return true; }
    void SetCameraZoomTargetSize(float) override {}
    EnemyDefs::GroundKind GetGroundKind() const override { return EnemyDefs::GroundKind{}; }
    int GetMaxInGameMapEnemies() const override { return maxEnemies_; }
    EnemyObject* InstanceMapEnemy(const EnemySetupParam&) override { return nullptr; }
    EnemyObject* GetEnemyObjectById(int spawnerId, std::uint16_t enemyId) const override {
        if (spawnerId != 1 || enemyId < 1 || enemyId > enemies_.size()) return nullptr;
        return enemies_[enemyId - 1u].Get();
    }
    int GetEnemyCount() const override { return static_cast<int>(enemies_.size()); }
    int GetEnemyCountBySpawnerId(int spawnerId) const override {
        return spawnerId == 1 ? GetEnemyCount() : 0;
    }
    EnemySpawnProcesser* GetEnemySpanwerProcesserByQuestAreaUID(int) const override { return nullptr; }
    bool IsSpawnerAllKill(int) const override { return false; }
    bool IsSpawnerAllClear(int) const override { return false; }
    EnemyObject* AppearEnemyFromSpecifiedSpawnerByHost(int, engine::Vector3) override { return nullptr; }
    int GetAliveEnemyCountByQuestAreaUid(int) const override { return 0; }
    std::vector<engine::Vector3> GetAliveEnemyPositiosByQuestAreaUid(int) const override { return {}; }
    std::vector<EnemyObject*> GetAliveEnemyObjectsByQuestAreaUid(int) const override { return {}; }
    void KillEnemyByQuestAreaUid(int) override {}
    void NoticeActivateEnemySpawnerForOtherDevice(int, std::int32_t) override {}
    bool CheckActivateEnemySpawnOtherDevice(int, std::int32_t&) const override { return false; }

  private:
    enemyarena::OpenArena open_;
    ActionObject* host_;
    int maxEnemies_;
    std::vector<engine::ObjectRef<EnemyObject>> enemies_;
};

}  // namespace benchbosses
