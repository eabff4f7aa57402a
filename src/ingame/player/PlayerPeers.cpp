// The player manager's side of the peers: host migration and the take-over of the players of a
// device that left, the reflection of the peers' player properties and skill roulettes, and the
// heal and stamp pools with their receivers.
#include <algorithm>
#include <string>
#include <variant>

#include "engine/log/Debug.h"
#include "ingame/player/PeerPlayerValues.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

constexpr const char* kTag = "PlayerManager";
using IdKey = KorvoPhotonCustomProperty::Player::PlayerIdKey;

std::string PlayerText(int playerId) {
    return "player " + std::to_string(playerId);
}

}  // namespace

// Finds peer-run players whose actor is no longer in the room and gives them a new driver: this
// device if it is the host, otherwise the host's reports. It can be called repeatedly, because a
// player that has found its driver no longer passes the tests in the loop.
void PlayerManager::SwitchingDisconnectedUsersToNPCByHost() {
    // Only while the battle runs: after its end the devices leave the room one by one.
    if (!IsNetworkPlay() || !cachesExist_ || IsGameEnd()) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    // The promotion comes before the loop, so a new host takes over the players of the departed
    // one in the same call. This method sets the flag but never takes it back.
    if (!IsHost() && photon->IsThisHostDevice()) {
        isHost_ = true;
        engine::Debug::Log(
            "[PlayerManager] The room service names this device master: it is the host from now on");
    }
    const std::vector<int> actors = photon->GetActorIdList();
    for (const auto& [id, ref] : players) {
        Player* player = ref.Get();
        // Players driven by this device are passed over, as are those that do not allow the
        // switch.
        if (!player || !player->IsRPCControl() || !player->AllowSwitchRPCToNPC) continue;
        // Kept before the branches below because AssigningActorIdToHost changes the player's actor
        // id, and the log still needs the one that left.
        const int leftActor = player->PhotonActorId;
        if (std::find(actors.begin(), actors.end(), leftActor) != actors.end()) continue;
        if (!IsHost()) {
            player->AssigningActorIdToHost();
            engine::Debug::Log("[PlayerManager] Actor " + std::to_string(leftActor) +
                               " left the room: " + PlayerText(id) + " is read from the host, actor " +
                               std::to_string(player->PhotonActorId));
            continue;
        }
        // The switch waits for the player's Control state; until then the player stays the peer's.
        player->SwitchToNpcControl(true);
        // Still peer-controlled means the switch has not happened yet. Nothing is logged, and a
        // later call can try the player again.
        if (player->IsRPCControl()) continue;
        engine::Debug::Log("[PlayerManager] Actor " + std::to_string(leftActor) +
                           " left the room: " + PlayerText(id) + " is NPC-driven by this device");
        // The exchange returns the old flag and sets it, so the warning comes once however many
        // players are taken over. It is evaluated only for a player without an NPC processer, so
        // the others do not use the warning up.
        if (!player->NpcProcesser() && !std::exchange(toldNoPartnerAI_, true))
            engine::Debug::LogWarning("[PlayerManager] No partner AI is installed: " + PlayerText(id) +
                                      " stands where it is");
    }
}

// Reads the peers' stored properties by polling. Nothing is reflected until the current player is
// stable, and a peer's player is skipped until it is stable too.
void PlayerManager::ReflectPlayersCustomProperties() {
    const Player* current = CurrentPlayer();
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!current || !current->IsStable || !photon) return;
    for (const auto& [id, ref] : players) {
        Player* player = ref.Get();
        // The actor comparison also leaves out other players that belong to this device's actor,
        // whose values are produced here and must not be overwritten by their own published
        // copies.
        if (!player || !player->IsStable || player->IsLocalPlayer() ||
            player->PhotonActorId == current->PhotonActorId)
            continue;
        // The table belongs to the actor, not to the player. If one actor runs several players
        // they share it, and the player id inside each key picks out the right values.
        const PropertyTable* table = photon->GetPLayerCustomProperties(player->PhotonActorId);
        if (table && !table->empty()) player->ReflectPlayerCustomProperties(*table, player->PhotonActorId);
    }
}

// Unlike ReflectPlayersCustomProperties, this does not wait for players to be stable; a room
// connection and a property table are enough.
void PlayerManager::ReflectSkillRoulette() {
    if (!IsNetworkPlay()) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    for (const auto& [id, ref] : players) {
        const Player* player = ref.Get();
        if (!player || player->IsLocalPlayer()) continue;
        const PropertyTable* table = photon->GetPLayerCustomProperties(player->PhotonActorId);
        if (!table) continue;
        const std::string key = IdKey::GetKey(id, IdKey::Kind::SkillRoulettes);
        const auto found = table->find(key);
        if (found == table->end()) continue;
        const auto* pairs = std::get_if<std::vector<std::int32_t>>(&found->second);
        // The order of the tests matters: the type is checked before the pointer is followed.
        // AddFromPropertyArray does the actual adding inside this expression, so it must be
        // evaluated exactly once; false from it becomes the second refusal text.
        const char* refusal = !pairs ? "not an integer array"
                              : !skillRoulettes_.AddFromPropertyArray(*pairs)
                                  ? "not pairs of a uid and 1-3 skills"
                                  : nullptr;
        if (refusal)
            peerRefusals_.Refuse(kTag, key, player->PhotonActorId, "\"" + key + "\" of " + PlayerText(id),
                                 refusal);
    }
}

// Takes position reports for peer-run players. A report about a player this device runs is
// refused, as it would compete with the local movement. A bad entry is refused by itself and the
// remaining entries are still applied.
void PlayerManager::ReflectPlayerInfo(std::span<const RPCPlayerInfoNetworkObject> infos, int senderActorId) {
    for (const RPCPlayerInfoNetworkObject& info : infos) {
        Player* player = GetPlayerById(info.PlayerId);
        const char* refusal = !player                   ? "no such player here"
                              : player->IsLocalPlayer() ? "this device runs the player"
                                                        : nullptr;
        if (!refusal) {
            player->ReflectPlayerInfo(info.PlayerId, info.Position);
            continue;
        }
        peerRefusals_.Refuse(kTag, "RPCPlayerInfo/" + std::to_string(info.PlayerId), senderActorId,
                             "\"RPCPlayerInfo\" of " + PlayerText(info.PlayerId), refusal);
    }
}

// Drains the heals of the players run here into a flat list of id and heal. Heals of 10 and 20 for
// player 3 give 3, 10, 3, 20. The players' pools are empty afterwards, so the caller must send the
// result or the heals are lost to the peers.
std::vector<std::int32_t> PlayerManager::PullOutHealArray() {
    std::vector<std::int32_t> pairs;
    for (const auto& [id, ref] : players) {
        Player* player = ref.Get();
        if (!player || !player->IsLocalPlayer()) continue;
        for (const std::int32_t heal : player->PullOutHealPercentArray()) {
            pairs.push_back(id);
            pairs.push_back(heal);
        }
    }
    return pairs;
}

void PlayerManager::ReflectPlayerHealEffect(std::span<const std::int32_t> healInfo, int senderActorId) {
    const PeerPlayerValues::HealPairs heals = PeerPlayerValues::ReadHealPairs(healInfo);
    // A leftover value is refused on its own; the pairs read before it are still applied below.
    if (heals.trailingValue)
        peerRefusals_.Refuse(kTag, "RPCPlayerHealInfo", senderActorId,
                             "the trailing value of \"RPCPlayerHealInfo\"",
                             std::to_string(healInfo.size()) + " integers are no pairs");
    for (const auto& [playerId, heal] : heals.pairs) {
        if (Player* player = GetPlayerById(playerId)) {
            player->ReflectHealEffect(heal);
            continue;
        }
        peerRefusals_.Refuse(kTag, "RPCPlayerHealInfo/" + std::to_string(playerId), senderActorId,
                             "\"RPCPlayerHealInfo\" of " + PlayerText(playerId), "no such player here");
    }
}

// The stamp is shown here at once, and in network play it is also queued for the peers.
void PlayerManager::PlayStamp(Player& player, InGameStampDefs::Id stampId) {
    player.PlayStamp(stampId);
    if (!IsNetworkPlay()) return;
    RPCStampNetworkObject record;
    // The record has one byte for the id, so player ids must stay within 0 to 255; 256 would
    // arrive as 0.
    record.PlayerId = static_cast<std::uint8_t>(player.PlayerId);
    record.StampId = stampId;
    stampRPCPool.push_back(record);
}

std::vector<RPCStampNetworkObject> PlayerManager::PullOutStampRPCPool() {
    // The pool is handed over and left empty in one step, so a stamp is returned by one call only.
    return std::exchange(stampRPCPool, {});
}

void PlayerManager::ReflectStampInfo(std::span<const RPCStampNetworkObject> infos, int senderActorId) {
    for (const RPCStampNetworkObject& info : infos) {
        Player* player = GetPlayerById(info.PlayerId);
        // The id comes from another device and may lie outside the enum's range, so it is tested
        // before it reaches PlayStamp.
        const bool stamp = PeerPlayerValues::IsStampId(info.StampId);
        if (player && stamp) {
            // Calls the player's own PlayStamp. The manager's method would queue the stamp again
            // and send it back to the peers.
            player->PlayStamp(info.StampId);
            continue;
        }
        peerRefusals_.Refuse(
            kTag, "RPCStampInfo/" + std::to_string(info.PlayerId), senderActorId,
            "\"RPCStampInfo\" of " + PlayerText(info.PlayerId),
            !player ? std::string("no such player here")
                    : "stamp id " + std::to_string(static_cast<int>(info.StampId)) + " is not 1-12");
    }
}

// Logs running totals without resetting them. The status count grows only when a record differs
// from the present state, while the position count grows with each report, so a small first number
// beside a large second one is normal.
void PlayerManager::ReportPeerSync() const {
    if (!IsNetworkPlay()) return;
    for (const auto& [id, ref] : players) {
        const Player* player = ref.Get();
        if (!player || player->IsLocalPlayer()) continue;
        const Player::PeerReflectionCounts& counts = player->PeerReflections();
        engine::Debug::Log("[PlayerManager] Peer " + PlayerText(id) + " (actor " +
                           std::to_string(player->PhotonActorId) + "): st applied " +
                           std::to_string(counts.statuses) + ", positions " +
                           std::to_string(counts.positions) + ", heals " + std::to_string(counts.heals));
    }
}
