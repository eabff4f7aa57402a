#pragma once
// What the enemies ask of the maps: IEnemyMapHost of the map object an enemy stands on (its id,
// position, wave rates, analyser and start position, its removal), IEnemySpawnerMapHost of the
// same map object for its spawners and appear signs (its waves, its enemy registry, the quest-area
// uid lookups and the activation stamps shared with the room), IEnemyMapDirectory of the map
// manager (the spawner rows of a quest area, the enemy cap, the current map). The map library
// implements them.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/core/IBossPresentations.h"
#include "ingame/enemies/core/EnemySetupParam.h"
#include "masterdata/definitions/EnemyDefs.h"

namespace KorvoMasterData {
class MasterEnemySpawner;
}
class MapAnalyzer;
class ActionObject;
class EnemyObject;
class EnemySpawnProcesser;
class IEnemyDropHost;

class IEnemyMapHost {
  public:
    virtual ~IEnemyMapHost() = default;
    virtual int GetMapId() const = 0;
    // World position of the map object (spawner offsets are relative to it).
    virtual engine::Vector3 GetPosition() const = 0;
    virtual int GetCurrentWave() const = 0;
    // The area HP rate x the area's HP rate of the wave.
    virtual float GetMapHpAddjustRate(int wave) const = 0;
    // The area attack rate x the area's attack rate of the wave.
    virtual float GetMapAttackAddjustRate(int wave) const = 0;
    // None before the map is analysed.
    virtual const MapAnalyzer* GetMapAnalyzer() const = 0;
    // World start position of the map.
    virtual engine::Vector3 GetEnemyMapStartPosition() const = 0;
    // World position where a boss performs its special attack (a cell's centre).
    virtual engine::Vector3 GetBossSpecialPosition() const = 0;
    // Back to its pool and forgotten, counted as cleared for its spawner; false when not registered.
    virtual bool DisappearEnemy(int spawnerId, std::uint16_t enemyId) = 0;
    // Kill counts and drops of the enemies that die on it; none for a map without them.
    virtual IEnemyDropHost* GetDropHost() { return nullptr; }
    // A local tornado caught the enemy: the map sends the hit to the other devices.
    virtual void RegisterTatsumakiHit(int spawnerId, int enemyId, int tatsumakiId) {
        static_cast<void>(spawnerId);
        static_cast<void>(enemyId);
        static_cast<void>(tatsumakiId);
    }
    // The reference HP of the HP gauges and the boss header in this map's area of the quest.
    virtual std::int64_t CalcMaxHPInArea(int questId, float playerCountHpAdjustRate,
                                         bool requireMapBossOnly) const = 0;
    // The bars of the middle bosses' HP gauges in this map's area (its row's
    // middle_boss_max_hp_gauge_type); 0 for a map without an area row.
    virtual int GetMiddleBossMaxHpGaugeType() const { return 0; }
    // The enemy row, spawned in the wave, is still a kill target of the wave's clear condition.
    virtual bool IsClearConditionEnemy(int enemyId, int spawnedWave) const {
        static_cast<void>(enemyId);
        static_cast<void>(spawnedWave);
        return false;
    }

    // --- Bosses.
    // The map's wave battle runs.
    virtual bool IsNowWaveBattle() const { return false; }
    // The stage of the map boss's entrance cut-in; none for a map without one.
    virtual IMapBossCutInHost* BossCutInHost() { return nullptr; }
    // An A* route for enemies (bosses' ground) from start to goal: the lower-left corners of its
    // cells into `route` (cleared first); empty without a route.
    virtual void CalcAStarRouteForEnemy(engine::Vector3 start, engine::Vector3 goal,
                                        std::vector<engine::Vector3>& route) {
        static_cast<void>(start);
        static_cast<void>(goal);
        route.clear();
    }
    // A boss's entrance is over.
    virtual void FinishedBossAppearing() {}
    // The boss is dead on this map (published to the other devices in network play).
    virtual void RegisterBossDead(int spawnerId, int enemyId) {
        static_cast<void>(spawnerId);
        static_cast<void>(enemyId);
    }
    // Another device reports the boss dead.
    virtual bool IsDeadBossByCustomProperty(int spawnerId, int enemyId) {
        static_cast<void>(spawnerId);
        static_cast<void>(enemyId);
        return false;
    }
};

class IEnemySpawnerMapHost : public IEnemyMapHost {
  public:
    // The map object's component, for a weak handle of objects that may outlive it.
    virtual ActionObject& HostObject() = 0;

    // --- Waves.
    // The map holds the start time of the wave.
    virtual bool IsContainsWaveTime(int wave) const = 0;
    // Spawners run (cleared after the last wave).
    virtual bool EnableSpawnerProgress() const = 0;
    bool IsNowWaveBattle() const override = 0;
    virtual void SetCameraZoomTargetSize(float size) = 0;
    virtual EnemyDefs::GroundKind GetGroundKind() const = 0;
    // The most enemies the map holds at once.
    virtual int GetMaxInGameMapEnemies() const = 0;

    // --- The enemy registry by spawner id and enemy instance id.
    // Takes an enemy of the row's kind from its pool, registers, sets up and places it; null (with
    // one error) when it cannot.
    virtual EnemyObject* InstanceMapEnemy(const EnemySetupParam& param) = 0;
    virtual EnemyObject* GetEnemyObjectById(int spawnerId, std::uint16_t enemyId) const = 0;
    // Every enemy registered on the map.
    virtual int GetEnemyCount() const = 0;
    virtual int GetEnemyCountBySpawnerId(int spawnerId) const = 0;

    // --- Spawners by quest-area uid (none, false for 0 or an unknown uid).
    virtual EnemySpawnProcesser* GetEnemySpanwerProcesserByQuestAreaUID(int questAreaUid) const = 0;
    virtual bool IsSpawnerAllKill(int questAreaUid) const = 0;
    virtual bool IsSpawnerAllClear(int questAreaUid) const = 0;
    // On the room's host only: one enemy of the spawner of that uid at the map offset, its appearance
    // queued for the other devices; none on a guest or for an unknown uid.
    virtual EnemyObject* AppearEnemyFromSpecifiedSpawnerByHost(int questAreaUid,
                                                               engine::Vector3 appearOffset) = 0;
    // The living enemies of the spawner of that uid: their count and centres; the kill makes each
    // self-destruct. Nothing for 0 or an unknown uid.
    virtual int GetAliveEnemyCountByQuestAreaUid(int questAreaUid) const = 0;
    virtual std::vector<engine::Vector3> GetAliveEnemyPositiosByQuestAreaUid(int questAreaUid) const = 0;
    virtual std::vector<EnemyObject*> GetAliveEnemyObjectsByQuestAreaUid(int questAreaUid) const = 0;
    virtual void KillEnemyByQuestAreaUid(int questAreaUid) = 0;

    // --- Activation stamps (server milliseconds) shared with the other devices.
    virtual void NoticeActivateEnemySpawnerForOtherDevice(int spawnerId, std::int32_t timeStamp) = 0;
    virtual bool CheckActivateEnemySpawnOtherDevice(int spawnerId, std::int32_t& timeStamp) const = 0;
};

class IEnemyMapDirectory {
  public:
    virtual ~IEnemyMapDirectory() = default;
    // The enabled spawner rows of a quest area, in table order.
    virtual std::vector<const KorvoMasterData::MasterEnemySpawner*> GetEnemySpawnRows(int questId,
                                                                                      int area) const = 0;
    // The most enemies one map holds at once.
    virtual int MaxInGameMapEnemies() const = 0;
    // The map of the current area; none before a map is current.
    virtual IEnemyMapHost* GetCurrentEnemyMapHost() const = 0;
};
