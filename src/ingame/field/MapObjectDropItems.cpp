// MapObject: the drop item ids of the map and who owns each drop ("dpr" + map id, each guest's
// requests; "dio" + map id, the host's decisions).
#include <string>
#include <variant>

#include "engine/log/Debug.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using RoomMapKey = KorvoPhotonCustomProperty::Room::MapKey;

// Gives one packed int per pair, in the order of the pairs, so a property value has as many
// entries as the list it was made from.
std::vector<std::int32_t> PackPairs(const std::vector<std::pair<int, int>>& pairs) {
    std::vector<std::int32_t> packed;
    packed.reserve(pairs.size());
    for (const auto& [dropItemId, playerId] : pairs)
        packed.push_back(MapObject::DropItemSyncDataPacker::Serialize(dropItemId, playerId));
    return packed;
}

}  // namespace

// Counts up by one and hands out the new value, so no id is given twice while the counter only
// rises here. At maxDropItems the counter stays put and the answer is 0, which lies outside the id
// range that the owner update accepts. The counter is also the upper bound of that range.
int MapObject::GetNewDropItemId() {
    if (distributeDropItemId >= maxDropItems) {
        // The flag limits the warning to the first refused call; later calls return 0 silently.
        if (!dropItemIdsWarned)
            engine::Debug::LogWarning(Tag() +
                                      " has given out drop item id 255 and drops nothing more: a 256th id "
                                      "would alias another item's owner on the peers");
        dropItemIdsWarned = true;
        return 0;
    }
    return ++distributeDropItemId;
}

// The host decides on the spot. A guest only publishes its wish as a property of its own player
// and learns the outcome later, when UpdateDropItemOwnerByRoomCustomProperty reads the host's
// list.
void MapObject::RequestPickupDropItem(int dropItemId, int playerId) {
    if (IsHost()) {
        SetDropItemOwnerByHost(dropItemId, playerId);
        return;
    }
    const std::pair<int, int> request{dropItemId, playerId};
    // The whole pair is compared: asking again for the same item and player sends nothing, while
    // the same item for another player is a new request.
    if (std::find(dropItemPickupRequestList.begin(), dropItemPickupRequestList.end(), request) !=
        dropItemPickupRequestList.end())
        return;
    dropItemPickupRequestList.push_back(request);
    // The full list goes out each time because a write replaces the value under its key; sending
    // just the new pair would drop the earlier requests. If there is no manager now, the pair
    // stays in the list and goes out with the next new request.
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetPlayerCustomProperties(
            {{GetMapIdKey(MapIdKind::DropItemPickupRequest), PackPairs(dropItemPickupRequestList)}});
}

// The first claim wins. If player 2 gets item 5 and player 3 then asks for it, emplace fails, the
// owner stays 2 and the room property is not written again.
void MapObject::SetDropItemOwnerByHost(int dropItemId, int playerId) {
    if (!dropItemOwnerDictionary.emplace(dropItemId, playerId).second) return;
    // The dictionary answers lookups and the list is what gets packed for the room, so both must
    // receive the same pairs.
    dropItemOwnerList.emplace_back(dropItemId, playerId);
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetRoomCustomProperties({{RoomMapKey::GetKey(GetMapId(), RoomMapKey::Kind::DropItemOwner),
                                          PackPairs(dropItemOwnerList)}});
}

// 0 stands for an item that has no decided owner yet.
int MapObject::GetDropItemOwnerId(int dropItemId) const {
    const auto found = dropItemOwnerDictionary.find(dropItemId);
    return found == dropItemOwnerDictionary.end() ? 0 : found->second;
}

// Host and guest read different sources. The host goes through the other players' request lists
// and decides; a guest copies the host's decisions from the room property.
void MapObject::UpdateDropItemOwnerByRoomCustomProperty() {
    if (!IsNetworkPlay()) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    // Accepts ids from 2 up to the last one this device has counted: with the counter at 7, item 7
    // passes and item 8 does not. A refused entry is not stored, so a later call reads it again
    // and can take it once the counter has reached it.
    const auto given = [this](int dropItemId) {
        return dropItemId >= 2 && dropItemId <= distributeDropItemId;
    };
    if (IsHost()) {
        // A guest asks only for the players its own device controls.
        const PlayerManager* players = PlayerManager::Instance();
        const std::string& key = GetMapIdKey(MapIdKind::DropItemPickupRequest);
        // The members' tables as they stand now (a member that left has none).
        for (const int sender : OtherPlayerActors()) {
            const PropertyTable* table = photon->GetPLayerCustomProperties(sender);
            const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
            // The missing table is tested first, so the default-made iterator is never compared or
            // read.
            if (!table || found == table->end()) continue;
            const std::vector<std::int32_t>* array = PeerIntArray(found->second, sender, key);
            if (!array) continue;
            for (const std::int32_t value : *array) {
                const auto [dropItemId, playerId] = DropItemSyncDataPacker::Deserialize(value);
                // Request lists keep their old entries, so decided items turn up again on each
                // call. They are passed over before the checks and cause no warning.
                if (dropItemOwnerDictionary.contains(dropItemId)) continue;
                // Without a PlayerManager the player stays null and the request is refused, since
                // its sender cannot be matched to the player.
                const Player* player = players ? players->GetPlayerById(playerId) : nullptr;
                if (!given(dropItemId))
                    WarnSkippedPeerValue(sender, key,
                                         "drop item " + std::to_string(dropItemId) + " not given out");
                else if (!player || player->PhotonActorId != sender)
                    WarnSkippedPeerValue(
                        sender, key,
                        "player " + std::to_string(playerId) + " is not one the sender controls");
                else
                    SetDropItemOwnerByHost(dropItemId, playerId);
            }
        }
        // The host never reads the room list back; its own dictionary is the source of that list.
        return;
    }
    const PropertyTable* room = photon->GetRoomCustomProperties();
    if (!room) return;
    const std::string key = RoomMapKey::GetKey(GetMapId(), RoomMapKey::Kind::DropItemOwner);
    const auto found = room->find(key);
    if (found == room->end()) return;
    const int host = photon->GetHostActorId();
    const std::vector<std::int32_t>* array = PeerIntArray(found->second, host, key);
    if (!array) return;
    for (const std::int32_t value : *array) {
        const auto [dropItemId, playerId] = DropItemSyncDataPacker::Deserialize(value);
        // An owner already stored here stays, even if the list names that item again.
        if (dropItemOwnerDictionary.contains(dropItemId)) continue;
        if (!given(dropItemId))
            WarnSkippedPeerValue(host, key, "drop item " + std::to_string(dropItemId) + " not given out");
        else if (!IsPlayerInRoom(playerId))
            WarnSkippedPeerValue(host, key, "player " + std::to_string(playerId) + " is not in the room");
        else {
            // Stored directly and not through SetDropItemOwnerByHost, which would make a guest
            // write the host's room property.
            dropItemOwnerDictionary.emplace(dropItemId, playerId);
            dropItemOwnerList.emplace_back(dropItemId, playerId);
        }
    }
}
