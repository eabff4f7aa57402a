#pragma once
// What the enemies ask of the maps: IEnemyMapHost of the map object an enemy stands on (its id,
// position, wave rates, analyser and start position), IEnemyMapDirectory of the map manager (the
// spawner rows of a quest area, the enemy cap, the current map). The map library implements both.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace KorvoMasterData {
class MasterEnemySpawner;
}
class MapAnalyzer;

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
