/*
 * Runs one wave with breakable objects and item drops and turns what happens into log lines.
 * BuildFieldObjects places the managers and the flow behaviour; RunAsync then loads the data,
 * subscribes to the break and drop events and starts the wave. map_ stays empty until the wave
 * start returns a map, and both per-frame methods return early while it is empty. From then on
 * FixedUpdate breaks objects near the player, the event handlers count and log, and LateUpdate
 * rebuilds the closing line that OnDestroy writes.
 */
#include "devtools/FieldObjects.h"

#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "devtools/DevVirtualStick.h"
#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/BreakableObjectSpawnProcesser.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/DropTables.h"

namespace {

constexpr const char* kFieldObjectsTag = "[FieldObjects] ";
using Loaded = IngameManagerDefs::LoadedObjects;
const EnemyDefs::Kind kFieldObjectsEnemyKinds[] = {EnemyDefs::Kind::FireSlime};
// Passed to LoadEnemyFieldAsync with the enemy kinds. BattleItemIcons has to stay in the list,
// since RunAsync instantiates it right after the load.
const Loaded kFieldObjectsPieces[] = {Loaded::BreakableObjectBarrel,     Loaded::BreakableObjectBreakBarrel,
                                      Loaded::BreakableObjectDrum,       Loaded::BreakableObjectBreakDrum,
                                      Loaded::BreakableObjectPot,        Loaded::BreakableObjectBreakPot,
                                      Loaded::BreakableObjectAppearSign, Loaded::DropItemObject,
                                      Loaded::BattleItemIcons,           Loaded::PlayerItemPicker};
// A breakable whose centre comes within 1.5 units of the player's is broken by it.
constexpr float kKickSqrDistance = 2.25f;

// The switch has no default, so a value outside the three kinds falls through to the general word
// at the end.
const char* NameOfKind(BreakableObject::BreakableObjectKind kind) {
    switch (kind) {
        case BreakableObject::BreakableObjectKind::Barrel:
            return "Barrel";
        case BreakableObject::BreakableObjectKind::Drum:
            return "Drum";
        case BreakableObject::BreakableObjectKind::Pot:
            return "Pot";
    }
    return "Breakable";
}

const char* NameOfMove(BreakableObject::MoveType type) {
    switch (type) {
        case BreakableObject::MoveType::Fixed:
            return "Fixed";
        case BreakableObject::MoveType::Movable:
            return "Movable";
        // Leaves the switch to share the final return with values outside the enum.
        case BreakableObject::MoveType::None:
            break;
    }
    return "None";
}

const char* NameOfBattleItem(BattleItemDefs::Kind kind) {
    // Indexed by the enum's number, so the order here must follow BattleItemDefs::Kind.
    static constexpr const char* kNames[] = {"None",       "HealingMeat",  "HealingHamburger",
                                             "HealingGum", "HealingDrink", "ExpMagnet"};
    const int index = static_cast<int>(kind);
    // Index 1 gives "HealingMeat"; a negative index, or 6 and above, gives the fallback instead of
    // reading outside the table. A further name needs the bound raised too.
    return index >= 0 && index < 6 ? kNames[index] : "BattleItem";
}

// Adds nothing to its base; it gives RunAsync a type to look up with GetComponent on the flow's
// own object.
class FieldObjectsIngameManager final : public IngameManagerBase {};

class FieldObjectsFlow final : public engine::Behaviour {
  public:
    // BuildFieldObjects assigns this after AddComponent returns, so it must not be read before
    // Start.
    int questId = kFieldObjectsDefaultQuest;

  protected:
    // Nobody awaits the task, which is why RunAsync has to report its own failures.
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Task<void> RunAsync();
    void OnBroken(const BreakableObject::BrokenRecord& record);
    void OnApplied(const DropItemObjecctManager::AppliedRecord& record);

    engine::ObjectRef<MapObject> map_;
    engine::Subscription brokenSubscription_;
    engine::Subscription appliedSubscription_;
    int broken_ = 0;
    int drops_ = 0;
    int picked_ = 0;
    // Empty for as long as LateUpdate has not seen a map; OnDestroy reads that as a wave that
    // never started.
    std::string endLine_;
};

engine::Task<void> FieldObjectsFlow::RunAsync() {
    // The loading and starting calls below all receive this token, so destroying the object ends
    // the sequence wherever it is waiting.
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<FieldObjectsIngameManager>();
        co_await LoadEnemyFieldAsync(*catalogue, kFieldObjectsEnemyKinds, 8, token, kFieldObjectsPieces);
        catalogue->InstantiateLoadedObject(Loaded::BattleItemIcons, {}, engine::Quaternion::identity,
                                           transform());
        // Both subscriptions come before the wave starts, so that its first break or drop is
        // already counted. The lambdas hold this, so OnDestroy has to dispose of them.
        brokenSubscription_ = BreakableObjectManager::Instance()->Broken().Subscribe(
            [this](const BreakableObject::BrokenRecord& record) { OnBroken(record); });
        appliedSubscription_ = DropItemObjecctManager::Instance()->Applied().Subscribe(
            [this](const DropItemObjecctManager::AppliedRecord& record) { OnApplied(record); });
        const bool started = co_await StartSampleDeckOnMapAsync(1, token, questId, true);
        // map_ stays empty on this path, and the failure shows up as the error line in OnDestroy.
        if (!started) co_return;
        map_ = co_await StartFirstWaveAsync(kPlayerMapId, kPlayerAppearFrames, token);
        // At half HP, so that a healing drop is taken.
        if (Player* player = PlayerManager::Instance()->CurrentPlayer())
            player->statuses.SetCurrentHp(player->statuses.MaxHp / 2);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation passes on unlogged: ending the scene during a load is not an error.
        throw;
    } catch (const std::exception& error) {
        // If the failure came before map_ was set, OnDestroy adds its own error line about the
        // wave.
        engine::Debug::LogError(std::string(kFieldObjectsTag) + error.what());
    }
}

void FieldObjectsFlow::OnBroken(const BreakableObject::BrokenRecord& record) {
    ++broken_;
    // An id of 0 means the break left no drop; the break is still counted and its line says "drop
    // 0".
    if (record.dropItemId != 0) ++drops_;
    std::string line = std::string(kFieldObjectsTag) + "Map " + std::to_string(record.mapId) + " spawner " +
                       std::to_string(record.spawnerId) + " " + NameOfKind(record.kind) + " (" +
                       NameOfMove(record.moveType) + ") #" + std::to_string(record.breakableObjectId) +
                       " broken at frame " + std::to_string(engine::Time::frameCount());
    // A cause other than these two is put down to the player whose id the record carries.
    if (record.cause == BreakableObject::BreakCause::Wall)
        line += " by a wall";
    else if (record.cause == BreakableObject::BreakCause::OtherDevice)
        line += " by another device";
    else
        line += " by player " + std::to_string(record.playerId);
    line += ": drop " + std::to_string(record.dropItemId) + ", lottery row " +
            std::to_string(record.dropItemLotteryRowId);
    engine::Debug::Log(line);
}

void FieldObjectsFlow::OnApplied(const DropItemObjecctManager::AppliedRecord& record) {
    ++picked_;
    const MapManager* maps = MapManager::Instance();
    // The record names only the lottery row, so the item is looked up here. The row's kind decides
    // whether its battle item or its skill is the one to name.
    const KorvoMasterData::MasterDropItemLottery& row = maps->GetDropItemLottery(record.lotteryRowId);
    const std::string item = row.Kind() == DropItemObjectDefs::Kind::BattleItem
                                 ? NameOfBattleItem(row.BattleItemKind())
                                 : NameOf(row.SkillKind());
    engine::Debug::Log(std::string(kFieldObjectsTag) + "Map " + std::to_string(record.mapId) + " drop " +
                       std::to_string(record.dropItemId) + " " + item + " to player " +
                       std::to_string(record.playerId) + " at frame " + std::to_string(record.frame));
}

// The scene's stand-in for the skills: the player breaks what it walks against.
void FieldObjectsFlow::FixedUpdate() {
    // Physics steps can run before the wave has started or while no player is there; both cases
    // leave the breakables alone.
    if (!map_) return;
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->CurrentPlayer() : nullptr;
    if (!player) return;
    const engine::Vector3 at = player->GetCenterPosition();
    for (BreakableObject* breakable : engine::FindObjectsByType<BreakableObject>()) {
        // Broken objects can still be found in the scene, so they are skipped to keep one object
        // from being broken again on the next step.
        if (breakable->IsBroken() || breakable->GetObjectUUID() == 0) continue;
        const engine::Vector3 d = breakable->GetWorldPosition() - at;
        // Compares squares, which saves the root, and leaves z out. An offset of (1.2, 0.8) gives
        // 1.44 + 0.64 = 2.08 and breaks the object; (1.2, 1.0) gives 2.44 and does not.
        if (d.x * d.x + d.y * d.y < kKickSqrDistance) breakable->BreakObject(player->PlayerId);
    }
}

void FieldObjectsFlow::LateUpdate() {
    MapObject* map = map_.Get();
    if (!map) return;
    DrawPlayerStandIns();
    // Summed afresh from the spawners each frame, unlike the broken, drop and pick-up counts,
    // which the event handlers add up.
    int spawned = 0;
    for (const auto& [id, spawner] : map->BreakableObjectSpawners())
        if (const BreakableObjectSpawnProcesser* live = spawner.Get()) spawned += live->Spawned();
    const BreakableObjectManager* registry = BreakableObjectManager::Instance();
    // Kept ready every frame so that OnDestroy can log the last state without asking the map or
    // the registry, which may already be gone by then.
    endLine_ = std::string(kFieldObjectsTag) + "Frame " + std::to_string(engine::Time::frameCount()) +
               ": spawned " + std::to_string(spawned) + ", broken " + std::to_string(broken_) + ", drops " +
               std::to_string(drops_) + ", picked " + std::to_string(picked_) + ", standing " +
               std::to_string(registry ? registry->GetBreakableObjectCount() : 0);
}

void FieldObjectsFlow::OnDestroy() {
    brokenSubscription_.Dispose();
    appliedSubscription_.Dispose();
    if (endLine_.empty())
        engine::Debug::LogError(std::string(kFieldObjectsTag) + "The wave never started on map 1 of quest " +
                                std::to_string(questId));
    else
        engine::Debug::Log(endLine_);
}

}  // namespace

// RunAsync reaches the breakable and drop managers through Instance(), so their objects are made
// here, before the flow starts. The ingame manager must sit on the same object as the flow,
// because RunAsync searches only there.
void BuildFieldObjects(engine::Scene&, int questId) {
    engine::GameObject* stick = nullptr;
    engine::GameObject* flow = BuildPlayerMapScene(stick);
    stick->AddComponent<DevVirtualStick>();
    engine::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    engine::GameObject::Create("BreakableObjectManager")->AddComponent<BreakableObjectManager>();
    engine::GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    flow->AddComponent<FieldObjectsIngameManager>();
    flow->AddComponent<FieldObjectsFlow>()->questId = questId;
}
