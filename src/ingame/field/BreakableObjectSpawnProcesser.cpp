/*
 * Turns one spawner row into timed spawn attempts. Setup converts the row into frames and
 * positions and resets the cycle; Process then advances the timer, works out how many attempts are
 * due and runs the missing ones through SpawnAttempt, which asks CheckRegeneration about the spot
 * before it lends anything. The spawn count, the positions and the drop lottery all draw from the
 * one generator myRandom, so the order of the draws is part of the result. Setup has to come
 * before the first Process.
 */
#include "ingame/field/BreakableObjectSpawnProcesser.h"

#include <algorithm>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/field/BreakableObjectAppearSign.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/DropTables.h"

namespace {

float Float10000(int value) {
    return MasterDataParamReaders::GetFloatByInt10000(value);
}

// A regenerated breakable keeps this squared distance from its spawner's lying drops.
constexpr float kDropClearSqrDistance = 0.25f;

}  // namespace

void BreakableObjectSpawnProcesser::Setup(const KorvoMasterData::MasterBreakableObjectSpawner& row, int map,
                                          int spawner, std::uint32_t seed) {
    masterData = row;
    mapId = map;
    spawnerId = spawner;
    myRandom = MyRandom(seed);
    targetPosition = engine::Vector3(Float10000(row.target_x), Float10000(row.target_y), 0.0f);
    appearRect = engine::Rect(Float10000(row.appear_x), Float10000(row.appear_y),
                              Float10000(row.appear_rect_w), Float10000(row.appear_rect_h));
    startFrame = Float10000(row.start_time) * 60.0f;
    // At least one frame, because Process divides by it; a work_time of 0 makes the whole cycle
    // due one frame after startFrame.
    workFrame = std::max(Float10000(row.work_time) * 60.0f, 1.0f);
    repeatWaitFrame = Float10000(row.repeat_wait_time) * 60.0f;
    // The first draw from the freshly seeded generator. It is made once per Setup, so repeat
    // cycles reuse the same count.
    numSpawn = myRandom.Range(row.num_min_enemy, row.num_max_enemy + 1);
    spawnCount = 0;
    timer = 0.0f;
    repeatCount = 0;
    isFinished = false;
    isStarted = false;
    // Ids start at 1 and run on through the repeat cycles; only Setup puts them back.
    breakableObjectId = 1;
    breakableObjectKind = row.Kind();
    pendingDropItemList.clear();
    pendingDropItemList.reserve(10);
}

void BreakableObjectSpawnProcesser::Process(float dt) {
    if (isFinished) return;
    const MapManager* manager = MapManager::Instance();
    MapObject* map = manager ? manager->GetCurrentMapObject() : nullptr;
    // With a row for wave 3, wave 2 waits below without moving the timer, wave 3 starts the
    // spawner and wave 4 ends it here, even in mid-cycle.
    if (!map || map->GetMapId() != mapId || map->GetCurrentWave() > masterData.wave) {
        isFinished = true;
        return;
    }
    if (!isStarted) {
        if (map->GetCurrentWave() != masterData.wave) return;
        isStarted = true;
    }
    timer += dt;
    if (timer >= startFrame) {
        const float progress = (timer - startFrame) / workFrame;
        // With numSpawn 5 and workFrame 120, 30 frames in give 5 x 0.25 = 1.25, so one attempt is
        // due. From progress 1 on, the count is taken whole, so rounding cannot lose the last
        // attempt.
        const int due =
            progress >= 1.0f ? numSpawn : static_cast<int>(static_cast<float>(numSpawn) * progress);
        // A long step catches up on several attempts. isFinished is tested as well because
        // SpawnAttempt can stop the spawner without raising spawnCount, which would keep this loop
        // running forever.
        while (spawnCount < due && !isFinished)
            SpawnAttempt(*map);
    }
    if (isFinished || timer < startFrame + workFrame) return;
    // repeat_count 2 gives three cycles in all. Later cycles use the repeat wait in place of the
    // row's start time.
    if (repeatCount < masterData.repeat_count) {
        spawnCount = 0;
        timer = 0.0f;
        ++repeatCount;
        startFrame = repeatWaitFrame;
    } else {
        isFinished = true;
    }
}

void BreakableObjectSpawnProcesser::SpawnAttempt(MapObject& map) {
    if (breakableObjectId > kMaxBreakableObjects) {
        // A 256th id would alias another breakable in the packed status values.
        isFinished = true;
        map.NoticeBreakableIdsUsedUp(spawnerId);
        return;
    }
    // The rectangle's x and y serve as its centre: x 4 and width 2 give 3.5 to 5.5 after the
    // half-cell shift.
    const float x =
        appearRect.x + myRandom.Rangef1000(-appearRect.width / 2.0f, appearRect.width / 2.0f) + 0.5f;
    const float y =
        appearRect.y + myRandom.Rangef1000(-appearRect.height / 2.0f, appearRect.height / 2.0f) + 0.5f;
    const engine::Vector3 local(x, y, 0.0f);
    // Counted before the checks, so a blocked attempt uses up its place in the cycle and is not
    // tried again. Its two position draws are spent as well.
    ++spawnCount;
    ++attempts_;
    if (!CheckRegeneration(map, local)) return;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue) return;
    engine::GameObject* made = catalogue->LendOrInstantiate(
        LoadObjectMap(breakableObjectKind), map.GetPosition(), engine::Quaternion::identity, map.transform());
    made->transform()->SetLocalPosition(local);
    // Stays inactive for the rest of this method, so registration and set-up work on a hidden
    // object.
    made->SetActive(false);
    BreakableObject* breakable = made->GetComponent<BreakableObject>();
    if (!breakable) {
        engine::Debug::LogError("[BreakableObjectSpawnProcesser] The template of " +
                                NameOf(LoadObjectMap(breakableObjectKind)) +
                                " has no BreakableObject; spawner " + std::to_string(spawnerId) + " stops");
        engine::Destroy(made);
        isFinished = true;
        return;
    }
    // Remembered so that CheckRegeneration refuses further spawns while this one exists.
    breakableObjectInstance = made;
    map.RegisterBreakableObject(breakable, spawnerId, breakableObjectId);
    breakable->Setup(static_cast<MoveType>(masterData.move_type),
                     targetPosition + engine::Vector3(0.5f, 0.5f, 0.0f), mapId, spawnerId, breakableObjectId,
                     Float10000(masterData.scale), breakableObjectKind, this);
    // The lottery draws only for a breakable that was really lent. Without a row or a free drop
    // item id, no drop is set up.
    if (masterData.drop_item_lottery_id != 0) {
        const auto [rowId, dropItemId] = LotDropItem(masterData.drop_item_lottery_id);
        if (rowId != 0 && dropItemId != 0) breakable->SetupDropItem(rowId, dropItemId);
    }
    auto* sign = catalogue->LendOrInstantiate<BreakableObjectAppearSign>(
        LoadedObjects::BreakableObjectAppearSign, map.GetPosition(), engine::Quaternion::identity,
        map.transform());
    if (sign) {
        sign->transform()->SetLocalPosition(local);
        sign->Setup(mapId, spawnerId, breakableObjectId);
    }
    // Raised only after a spawn, so blocked attempts leave no gaps. The registry, the breakable
    // and its sign above all got the same value.
    ++breakableObjectId;
    ++spawned_;
}

bool BreakableObjectSpawnProcesser::CheckRegeneration(const MapObject& map, engine::Vector3 localPosition) {
    if (breakableObjectInstance.Get()) return false;
    const engine::Vector3 at = map.GetPosition() + localPosition;
    // Items already gone are erased first, so the loop below can dereference the rest.
    std::erase_if(pendingDropItemList,
                  [](const engine::ObjectRef<engine::GameObject>& item) { return !item; });
    for (const engine::ObjectRef<engine::GameObject>& item : pendingDropItemList) {
        const engine::Vector3 d = item->transform()->position() - at;
        // Offsets of 0.3 in x and y give 0.18 and block the spot; exactly 0.5 in x alone gives
        // 0.25 and does not.
        if (d.x * d.x + d.y * d.y + d.z * d.z < kDropClearSqrDistance) return false;
    }
    return true;
}

void BreakableObjectSpawnProcesser::AddPendindDropItemObject(engine::GameObject* dropItem) {
    pendingDropItemList.emplace_back(dropItem);
}

// The row is drawn by weight, with the weights in row order so that the index fits both lists.
// Each call that finds rows also takes a drop item id from the current map.
std::pair<int, int> BreakableObjectSpawnProcesser::LotDropItem(int lotteryId) {
    const MapManager* manager = MapManager::Instance();
    const auto* rows = manager ? manager->FindDropItemLotList(lotteryId) : nullptr;
    if (!rows || rows->empty()) {
        if (!lotteryWarned_)
            engine::Debug::LogWarning("[BreakableObjectSpawnProcesser] Spawner " + std::to_string(spawnerId) +
                                      " (row " + std::to_string(masterData.id) + "): drop_item_lottery_id " +
                                      std::to_string(lotteryId) +
                                      " has no rows; its breakables drop nothing");
        lotteryWarned_ = true;
        return {0, 0};
    }
    std::vector<int> weights;
    weights.reserve(rows->size());
    for (const KorvoMasterData::MasterDropItemLottery* row : *rows)
        weights.push_back(row->rate);
    // When the lottery picks nothing, the first row is used.
    const int index = IngameUtility::LotteryByWeightsForMultiplay(myRandom, weights).value_or(0);
    MapObject* map = manager->GetCurrentMapObject();
    return {(*rows)[static_cast<std::size_t>(index)]->id, map ? map->GetNewDropItemId() : 0};
}
