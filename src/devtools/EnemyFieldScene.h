#pragma once
// What the enemy developer scenes share on top of the player's: the catalogue pieces the enemies
// make, the enemy kinds' templates and a warm pool of each.
#include <cstdint>
#include <span>

#include "engine/math/Vector3.h"

#include "engine/task/Task.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/definitions/EnemyDefs.h"

class MapObject;
class EnemyObject;
namespace KorvoMasterData {
class MasterEnemySpawner;
}

// The skill manager's common resources, loaded as far as the enemy scenes need (the effects' rows).
struct DevSkillResources final : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// Loads the player's pieces, the enemies' own (appear sign, attack signs, disappear effect) and
// `extraPieces`, waits for the enemy manager, loads the kinds' templates and their information,
// makes the pool set and a pool of `poolCapacity` for each kind (none for 0).
engine::Task<void> LoadEnemyFieldAsync(IngameManagerBase& catalogue, std::span<const EnemyDefs::Kind> kinds,
                                       int poolCapacity, engine::CancellationToken token,
                                       std::span<const IngameManagerDefs::LoadedObjects> extraPieces = {});

// The started players' appearance (`appearFrames` fixed steps), then their control, the enemy
// manager's battle and wave 1 of the map; the map object.
engine::Task<MapObject*> StartFirstWaveAsync(int mapId, int appearFrames, engine::CancellationToken token);

// Stand-in pictures for an enemy whose template has none: a disc for its body and a flat dark disc
// for its shadow.
void DressEnemyStandIn(EnemyObject& enemy);

// A monster of the row at level 1 lent by the map as enemy `enemyId` (and spawn number) of spawner 1,
// of the spawner row when one is given, at the position with its stand-in pictures, not yet played;
// none when the map refuses it.
EnemyObject* PlaceStandInEnemy(MapObject& map, int masterdataEnemyId, std::uint16_t enemyId,
                               engine::Vector3 position,
                               const KorvoMasterData::MasterEnemySpawner* spawnerMaster = nullptr);
