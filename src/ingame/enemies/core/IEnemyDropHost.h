#pragma once
// What a dying enemy asks of its map object: its kill counts, the other spawners' state, the
// experience pieces lying on it and their regulation, and where drops are laid. The map library
// implements it on the map object (IEnemyMapHost::GetDropHost).
#include "engine/math/Vector3.h"
#include "masterdata/definitions/EnemyManagerDefs.h"

namespace engine {
class Transform;
}
class MapObject;

class IEnemyDropHost {
  public:
    virtual ~IEnemyDropHost() = default;
    virtual void AddKillEnemyCount(int enemyId, int wave, int spawnerId, int count) = 0;
    virtual void AddDefeatEnemyCount() = 0;
    // Every enemy of the quest-area uid's spawner was killed.
    virtual bool IsSpawnerAllKill(int questAreaUid) const = 0;

    // --- Experience pieces.
    virtual int CountExpPiecesOnMap() const = 0;
    // The most pieces one map holds (MapManager.MaxInGameMapExpObjects).
    virtual int MaxExpPiecesOnMap() const = 0;
    // The current wave has a time limit and the area row regulates its experience.
    virtual bool IsExpRegulatedWave() const = 0;
    // The area row's verdict on the party's experience plus the lying pieces' plus stockExp.
    virtual bool IsOverReguratedExp(int stockExp) const = 0;
    // The area row's weighted draw for the current wave, on the device's own random source.
    virtual EnemyManagerDefs::ExpPieceKind LotoExpPieceByAutoSetting() const = 0;

    // --- Where drops lie.
    // The map object drops are parented to (world position kept).
    virtual engine::Transform* DropParent() = 0;
    // A position near pos on ground players may walk, inside the map (radius 1).
    virtual engine::Vector3 AdjustDropPosition(engine::Vector3 pos) const = 0;
    // The map object the experience pieces are set up on.
    virtual MapObject* DropMapObject() = 0;
};
