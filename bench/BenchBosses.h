#pragma once
// What the boss benches share on the battle arena: where its 4 players stand, the wait for bosses
// to come out of their entrance, a spawner map on its ground, and the templates and pools of what
// their attacks lend.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "BenchBattleArena.h"
#include "BenchCatalogue.h"
#include "EnemyArena.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/EnemyManager.h"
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
using LentKinds = std::map<IngameManagerDefs::LoadedObjects, int>;

// What an attack row lends, kept at the most any row asks for.
inline void AddLentKinds(LentKinds& lent, const KorvoMasterData::MasterEnemyAttack& attack) {
    for (const EnemyZakoLentKind& entry : EnemyAttack::LentKinds(attack))
        lent[entry.kind] = std::max(lent[entry.kind], entry.defaultCount);
}

// What the attack rows of the boss kinds lend.
inline LentKinds BossLentKinds(const EnemyManager& enemies, const std::vector<EnemyDefs::Kind>& kinds) {
    LentKinds lent;
    for (EnemyDefs::Kind kind : kinds)
        if (const EnemyManager::BossAttackTable* attacks = enemies.GetEnemyAttackDictionaryByKind(kind))
            for (const auto& [actionId, attack] : *attacks)
                AddLentKinds(lent, *attack);
    return lent;
}

// The lent kinds' and the other kinds' templates, registered before the pools are made.
inline void RegisterAttackTemplates(benchbattlearena::BattleArena& battle, const LentKinds& lent,
                                    const std::vector<IngameManagerDefs::LoadedObjects>& others) {
    for (const auto& [kind, count] : lent)
        benchcatalogue::RegisterContentTemplate(*battle.ingame, kind);
    for (IngameManagerDefs::LoadedObjects kind : others)
        benchcatalogue::RegisterContentTemplate(*battle.ingame, kind);
}

// The lent kinds' pools, four players' worth each (once the pools are made).
inline void RegisterAttackPools(benchbattlearena::BattleArena& battle, const LentKinds& lent) {
    for (const auto& [kind, count] : lent)
        if (!battle.ingame->Pool()->IsRegisterAttackPool(kind))
            battle.ingame->Pool()->RegisterAttackPool(kind, count * benchbattlearena::BattleArena::kPlayers);
}

// A lent kind's objects out of its pool (of four players' worth) now.
inline int LentOf(const benchbattlearena::BattleArena& battle, IngameManagerDefs::LoadedObjects kind,
                  int count) {
    return count * benchbattlearena::BattleArena::kPlayers -
           battle.ingame->Pool()->attackSkillPools().CountInactive(kind);
}

// The lent kinds' objects out of their pools now.
inline int LentNow(const benchbattlearena::BattleArena& battle, const LentKinds& lent) {
    int out = 0;
    for (const auto& [kind, count] : lent)
        out += LentOf(battle, kind, count);
    return out;
}

}  // namespace benchbosses
