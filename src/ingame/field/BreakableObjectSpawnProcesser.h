#pragma once
// One breakable spawner of an area (a row of master_breakable_object_spawners), a component on the
// map object's scene object. In its row's wave it runs cycles: from startFrame on it spreads the
// cycle's numSpawn attempts over workFrame, each drawing a position in the row's rectangle from
// the spawner's own generator (seeded from the map's, so every device draws alike); an attempt
// lends a breakable and its appear sign only when the spawner's last breakable is gone and none of
// its drop items still lying within 0.5 of the spot; repeat_count further cycles follow, each after
// repeat_wait_time. A breakable with a drop lottery draws its row and reserves the map's next drop
// item id. The spawner finishes when its cycles are used up, its wave has passed or its map is not
// current (its breakables stay), and after its breakable id 255 (one warning per map).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/MyRandom.h"
#include "ingame/field/BreakableObject.h"
#include "masterdata/tables/SpawnerTables.h"

class MapObject;

class BreakableObjectSpawnProcesser : public engine::Behaviour {
  public:
    using MoveType = BreakableObject::MoveType;
    using BreakableObjectKind = BreakableObjectParts::BreakableObjectKind;
    using LoadedObjects = IngameManagerDefs::LoadedObjects;

    // The highest breakable id the packed status values carry.
    static constexpr int kMaxBreakableObjects = 255;

    // Kind -> object spawned.
    static LoadedObjects LoadObjectMap(BreakableObjectKind kind) {
        return BreakableObjectParts::BreakableObjectKindOf(kind).object;
    }

    void Setup(const KorvoMasterData::MasterBreakableObjectSpawner& row, int map, int spawner,
               std::uint32_t seed);
    // One fixed step of its map's wave battle, with the enemy-scaled delta.
    void Process(float dt);
    void AddPendindDropItemObject(engine::GameObject* dropItem);
    // (row id, drop item id) of the lottery: (0, 0) for a lottery without rows (one warning) and a
    // drop item id of 0 once the map has given out its last one.
    std::pair<int, int> LotDropItem(int lotteryId);

    bool isFinished = false;
    bool isStarted = false;

    const KorvoMasterData::MasterBreakableObjectSpawner& MasterData() const { return masterData; }
    int SpawnerId() const { return spawnerId; }
    int NumSpawn() const { return numSpawn; }
    int SpawnCount() const { return spawnCount; }
    int RepeatCount() const { return repeatCount; }
    float StartFrame() const { return startFrame; }
    float WorkFrame() const { return workFrame; }
    float Timer() const { return timer; }
    std::uint16_t NextBreakableObjectId() const { return breakableObjectId; }
    // Spawn attempts made over all cycles, and those that lent a breakable.
    int Attempts() const { return attempts_; }
    int Spawned() const { return spawned_; }

  private:
    void SpawnAttempt(MapObject& map);
    bool CheckRegeneration(const MapObject& map, engine::Vector3 localPosition);

    engine::Vector3 targetPosition;
    engine::Rect appearRect;
    float startFrame = 0.0f;
    float workFrame = 1.0f;
    float repeatWaitFrame = 0.0f;
    KorvoMasterData::MasterBreakableObjectSpawner masterData;
    MyRandom myRandom;
    int numSpawn = 0;
    int spawnCount = 0;
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t breakableObjectId = 1;
    float timer = 0.0f;
    int repeatCount = 0;
    BreakableObjectKind breakableObjectKind = BreakableObjectKind::Barrel;
    engine::ObjectRef<engine::GameObject> breakableObjectInstance;
    std::vector<engine::ObjectRef<engine::GameObject>> pendingDropItemList;
    int attempts_ = 0;
    int spawned_ = 0;
    bool lotteryWarned_ = false;
};
