// The game-over status the host decides and publishes ("igs"), the team's skill points ("tds"),
// the death check, the revive support query and the player damage types.
#include <optional>
#include <string>

#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// Decides when the quest is over and keeps the devices of a room agreed on it. The host derives
// the status from the map and the players' deaths and writes it to a room property, which the
// other devices copy into their own status. The team's skill points take the same path, written by
// AddTotalSkillPoint and read by ReflectTotalDropSkillPoint. An ended game is final for
// UpdateGameStatus, which returns at once when IsGameEnd holds.
std::string GameOverStatusKey() {
    using Key = KorvoPhotonCustomProperty::Room::Key;
    return Key::GetKey(Key::Kind::InGameGameOverStatus);
}

std::string TotalDropSkillPointKey() {
    using Key = KorvoPhotonCustomProperty::Room::Key;
    return Key::GetKey(Key::Kind::TotalDropSkillPoint);
}

// The room's int value of the key, or none.
std::optional<std::int32_t> RoomInt(const KorvoPhotonManager* photon, const std::string& key) {
    const PropertyTable* room = photon ? photon->GetRoomCustomProperties() : nullptr;
    if (!room) return std::nullopt;
    const auto it = room->find(key);
    if (it == room->end()) return std::nullopt;
    // A value stored under another type reads as none instead of throwing.
    const std::int32_t* value = std::get_if<std::int32_t>(&it->second);
    return value ? std::optional<std::int32_t>(*value) : std::nullopt;
}

}  // namespace

bool PlayerManager::IsGameEnd() const {
    if (IsGameOver()) return true;
    const GameManager* game = GameManager::Instance();
    return game && game->battleContext.currentStateEventId.Value() == QuestStateEventId::QuestClear;
}

void PlayerManager::UpdateGameStatus() {
    // A clear counts as an end too, so a death after it cannot turn the quest into a game over.
    if (IsGameEnd()) return;
    // Tested before the roles part, so a lost room ends the game for host and guests alike; this
    // status is set locally and not published.
    if (IsDisconnectMultiplay()) {
        GameOverStatus = GameOverState::DisconnectMultiplay;
        return;
    }
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (IsHost()) {
        const IPlayerMapView* maps = Installed<IPlayerMapView>::Get();
        const int mapId = maps ? maps->GetCurrentMapId() : 0;
        // Until the current map has its object the host decides nothing, not even on a death.
        if (!maps || !maps->HasMapObject(mapId)) return;
        // When the map is over and the players are dead in the same update, the map's reason wins.
        if (maps->IsMapGameOver(mapId))
            GameOverStatus = GameOverState::AreaTimerOver;
        else if (CheckGameOverByPlayerDead())
            GameOverStatus = GameOverState::PlayerDead;
        // The next call returns at IsGameEnd, so the status is sent on the change and not at each
        // update.
        if (IsNetworkPlay() && IsGameOver() && photon)
            photon->SetRoomCustomProperties(
                {{GameOverStatusKey(), static_cast<std::int32_t>(GameOverStatus)}});
        return;
    }
    if (!IsNetworkPlay() || !photon) return;
    // The number is cast straight to the enum, so the devices must agree on the values of
    // GameOverState.
    if (const std::optional<std::int32_t> status = RoomInt(photon, GameOverStatusKey()))
        GameOverStatus = static_cast<GameOverState>(*status);
}

void PlayerManager::AddTotalSkillPoint(int num) {
    if (!IsHost()) return;
    totalSkillPoint += num;
    // The total is sent, not the increment: 10 plus 5 publishes 15, so a device that missed a
    // write is right again after its next read.
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetRoomCustomProperties(
            {{TotalDropSkillPointKey(), static_cast<std::int32_t>(totalSkillPoint)}});
}

void PlayerManager::ReflectTotalDropSkillPoint() {
    // The host's own total is the source; reading the property back could replace it with an older
    // one.
    if (IsHost()) return;
    if (const std::optional<std::int32_t> total =
            RoomInt(KorvoPhotonManager::Instance(), TotalDropSkillPointKey()))
        totalSkillPoint = *total;
}

bool PlayerManager::CheckGameOverByPlayerDead() const {
    if (isMultiQuest_) {
        // One living player keeps a multi quest going. Entries whose player is gone are skipped
        // and do not count as alive.
        for (const auto& [id, ref] : players)
            if (const Player* player = ref.Get(); player && !player->IsDead()) return false;
        return true;
    }
    const Player* current = CurrentPlayer();
    // Otherwise the current player alone decides, and a missing one does not count as dead.
    return current && current->IsDead();
}

bool PlayerManager::IsDisconnectMultiplay() const {
    if (!IsNetworkPlay()) return false;
    // The room goes on when its host leaves: the room service names a new master, which takes over
    // as the host (stamps, status, take-overs) for every device left.
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return !photon || !photon->InRoom();
}

int PlayerManager::GetUserPlayerCount() const {
    return currentActorIdList.empty() ? 1 : static_cast<int>(currentActorIdList.size());
}

bool PlayerManager::IsExistRiviveSupportPlayer(int playerId) const {
    // Player ids start at 1 and take one bit each: id 3 tests 1 << 2 = 4, so a flag of 6 supports
    // players 2 and 3.
    const int bit = 1 << (playerId - 1);
    for (const auto& [id, ref] : players)
        if (const Player* player = ref.Get(); player && (player->GetStatuses().ReviveSupportFlag & bit) != 0)
            return true;
    return false;
}

int PlayerManager::GetPlayerDamageReduceType(DamageDefs::Player damageType) const {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (master && master->IsStable())
        if (const auto& rows = master->Tables().masterPlayerDamageTypes)
            for (const KorvoMasterData::MasterPlayerDamageType& row : *rows)
                if (row.id == static_cast<int>(damageType)) return row.reduce_type;
    // The insert succeeds once per damage type, so a type without a row warns the first time and
    // then returns 0 silently. Master data that is not yet stable ends here too.
    if (warnedDamageTypes_.insert(static_cast<int>(damageType)).second)
        engine::Debug::LogWarning("[PlayerManager] No master_player_damage_types row for damage type " +
                                  std::to_string(static_cast<int>(damageType)) +
                                  "; it takes the rate of any other reduce type");
    return 0;
}
