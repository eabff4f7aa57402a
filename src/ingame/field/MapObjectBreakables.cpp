// MapObject: its breakable spawners, the breakables they spawned and the break statuses the
// devices share ("bros" + map id), the door, and the peer-value checks of the field objects.
#include <string>
#include <variant>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectSpawnProcesser.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using BreakableObjectStatuses = MapObjectParts::BreakableObjectStatuses;
using PeerBreakableObjectStatuses = MapObjectParts::PeerBreakableObjectStatuses;

// Adds one spawner component per enabled master row. Disabled rows are passed over before the
// counter and the random draw, so they use up neither: with the counter at 0, rows enabled,
// disabled, enabled get ids 1 and 2.
void MapObject::InstanceBreakableObjectSpawners(int questId, int area) {
    breakableObjectSpawnerDictionary.clear();
    const MapManager* manager = MapManager::Instance();
    const auto* rows = manager ? manager->GetQuestAreaBreakableObjectSpawnList(questId, area) : nullptr;
    if (!rows) return;
    for (const KorvoMasterData::MasterBreakableObjectSpawner* row : *rows) {
        if (row->enable == 0) continue;
        // The counter is tested before it is incremented, so 255 is the last id handed out and the
        // remaining rows get no spawner.
        if (distributeBreakableObjectSpawnerId == 255) break;
        const int spawnerId = ++distributeBreakableObjectSpawnerId;
        auto* spawner = gameObject()->AddComponent<BreakableObjectSpawnProcesser>();
        spawner->Setup(*row, GetMapId(), spawnerId, myRandom.GetNext());
        breakableObjectSpawnerDictionary[spawnerId] = spawner;
    }
}

void MapObject::ProgressBreakableObjectSpawners() {
    if (breakableObjectSpawnerDictionary.empty()) return;
    const EnemyManager* enemies = EnemyManager::Instance();
    // Spawner time is the map's action time scaled by the enemies' own rate, so whatever slows the
    // enemies slows the breakable spawns equally. Without an enemy manager the factor is 1.
    const float dt = GetActionDT() * (enemies ? enemies->EnemyActionDT() : 1.0f);
    for (const auto& [id, spawner] : breakableObjectSpawnerDictionary)
        if (BreakableObjectSpawnProcesser* live = spawner.Get(); live && !live->isFinished) live->Process(dt);
}

void MapObject::RegisterBreakableObject(BreakableObject* breakable, int spawnerId, int breakableObjectId) {
    breakableObjectDictionary[{spawnerId, breakableObjectId}] = breakable;
}

BreakableObject* MapObject::GetBreakableObjectById(int spawnerId, int breakableObjectId) const {
    const auto found = breakableObjectDictionary.find({spawnerId, breakableObjectId});
    return found == breakableObjectDictionary.end() ? nullptr : found->second.Get();
}

// Returns whether the pair was registered, not whether an object was destroyed: an entry whose
// object is already gone is still erased and gives true. The shared break status is left as it is.
bool MapObject::DestoryBreakableObject(int spawnerId, int breakableObjectId) {
    const auto found = breakableObjectDictionary.find({spawnerId, breakableObjectId});
    if (found == breakableObjectDictionary.end()) return false;
    if (BreakableObject* breakable = found->second.Get()) engine::Destroy(breakable->gameObject());
    breakableObjectDictionary.erase(found);
    return true;
}

// Records this device's status for a breakable and publishes the whole array when something
// changed. An unchanged status returns before the send, so repeated calls cost no network traffic.
void MapObject::RegisterBreakableObjectStatus(int spawnerId, int breakableObjectId,
                                              BreakableObjectStatus status) {
    const std::int32_t packed =
        BreakableObjectStatuses::Pack(spawnerId, breakableObjectId, static_cast<int>(status));
    // The index maps a breakable to its slot in the array. The current size is the slot the
    // push_back below will fill: with two entries stored, a new breakable gets slot 2. Erasing or
    // reordering array elements would break this mapping.
    const auto [at, added] = breakableObjectStatusIndex.try_emplace({spawnerId, breakableObjectId},
                                                                    breakableObjectStatusArray.size());
    if (added)
        breakableObjectStatusArray.push_back(packed);
    else if (breakableObjectStatusArray[at->second] == packed)
        return;
    else
        breakableObjectStatusArray[at->second] = packed;
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetPlayerCustomProperties(
            {{GetMapIdKey(MapIdKind::BreakableObjectStatus), breakableObjectStatusArray}});
}

MapObject::BreakableObjectStatus MapObject::GetBreakableObjectStatusOtherPlayer(int spawnerId,
                                                                                int breakableObjectId) {
    // This check must stay ahead of the refresh, which dereferences the manager without testing
    // it. None therefore stands both for being without a manager and for a breakable no peer has
    // reported.
    if (!KorvoPhotonManager::Instance()) return BreakableObjectStatus::None;
    RefreshPeerBreakableObjectStatuses();
    const std::optional<int> status = peerBreakableObjectStatuses.Find(spawnerId, breakableObjectId);
    return status ? static_cast<BreakableObjectStatus>(*status) : BreakableObjectStatus::None;
}

// Rebuilds the peers' statuses only when the revision of their property tables has moved, so many
// lookups between two changes share one pass.
void MapObject::RefreshPeerBreakableObjectStatuses() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (photon->OtherPlayerCustomPropertyListRevision() == peerBreakableObjectStatusesRevision) return;
    peerBreakableObjectStatusesRevision = photon->OtherPlayerCustomPropertyListRevision();
    const std::string& key = GetMapIdKey(MapIdKind::BreakableObjectStatus);
    // Holds pointers into the peers' property tables, not copies, so it is used up within this
    // call.
    std::vector<PeerBreakableObjectStatuses::SenderArray> arrays;
    // The members' tables as they stand now (a member that left has none).
    for (const int sender : OtherPlayerActors()) {
        const PropertyTable* table = photon->GetPLayerCustomProperties(sender);
        const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
        // The null test has to come first: without a table, the iterator is a default one that
        // must not be compared.
        if (!table || found == table->end()) continue;
        if (const std::vector<std::int32_t>* array = PeerIntArray(found->second, sender, key))
            arrays.emplace_back(sender, array);
    }
    // Reflect hands back the sender and status pairs it did not take over, and each goes to the
    // once-only warning.
    for (const auto& [sender, status] : peerBreakableObjectStatuses.Reflect(arrays))
        WarnSkippedPeerValue(sender, key, "status " + std::to_string(status));
}

// One flag serves all spawners of the map, so just the first to run out of ids is logged.
void MapObject::NoticeBreakableIdsUsedUp(int spawnerId) {
    if (breakableIdsWarned) return;
    breakableIdsWarned = true;
    engine::Debug::LogWarning(Tag() + " breakable spawner " + std::to_string(spawnerId) +
                              " has given out breakable id 255 and stops: a 256th id would alias another "
                              "breakable on the peers");
}

void MapObject::OpenDoor() {
    // The door opens from None or Activated only; a second call finds OpenedDoor and does nothing.
    if (status != Status::None && status != Status::Activated) return;
    for (const auto& [id, spawner] : enemySpawnerDictionary)
        if (EnemySpawner* live = spawner.Get()) live->StopSpawn();
    // Spawning is stopped first so that the spawners don't refill the field after the kill.
    KillAllEnemiesWithoutCount();
    status = Status::OpenedDoor;
}

// --- Peer values.

std::vector<int> MapObject::OtherPlayerActors() const {
    // Stays empty without a network manager, so callers can loop over it unconditionally.
    std::vector<int> actors;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return actors;
    const int self = photon->GetDeviceActorID();
    for (const int actor : photon->GetActorIdList())
        if (actor != self) actors.push_back(actor);
    return actors;
}

// True only the first time a combination is seen, because emplace reports whether it inserted. The
// flag is part of the entry, so a wrong type and a skipped value under the same key are each
// logged once.
bool MapObject::FirstPeerNotice(int sender, const std::string& key, bool refusedType) {
    return noticedPeerValues.emplace(sender, key, refusedType).second;
}

const std::vector<std::int32_t>* MapObject::PeerIntArray(const PropertyValue& value, int sender,
                                                         const std::string& key) {
    // The result points into the given value and lives no longer than it does. A value of another
    // type gives null, which callers must test.
    if (const auto* array = std::get_if<std::vector<std::int32_t>>(&value)) return array;
    if (FirstPeerNotice(sender, key, true))
        engine::Debug::LogError(Tag() + " \"" + key + "\" of actor " + std::to_string(sender) +
                                " is not an int array; nothing of it is applied");
    return nullptr;
}

void MapObject::WarnSkippedPeerValue(int sender, const std::string& key, const std::string& why) {
    // The reason is not part of the remembered entry, so a second skipped value from the same
    // sender and key stays silent even if its reason differs.
    if (FirstPeerNotice(sender, key, false))
        engine::Debug::LogWarning(Tag() + " \"" + key + "\" of actor " + std::to_string(sender) + ": " + why +
                                  "; the value is skipped");
}

// The player object must exist in every case. Outside network play, or without a network manager,
// that alone is enough; otherwise the player's actor id must also be in the room's current list,
// so a player object left behind by a departed member gives false.
bool MapObject::IsPlayerInRoom(int playerId) const {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->GetPlayerById(playerId) : nullptr;
    if (!player) return false;
    if (!IsNetworkPlay()) return true;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return true;
    for (const int actor : photon->GetActorIdList())
        if (actor == player->PhotonActorId) return true;
    return false;
}
