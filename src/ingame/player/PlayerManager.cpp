#include "ingame/player/PlayerManager.h"

#include <string>

#include "engine/object/GameObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

bool PlayerManager::IsNetworkPlay() const {
    if (isNetworkPlay_) return *isNetworkPlay_;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon && photon->InRoom();
}

bool PlayerManager::IsHost() const {
    return !IsNetworkPlay() || KorvoPhotonManager::Instance()->IsThisHostDevice();
}

Player* PlayerManager::GetPlayerById(int id) const {
    const auto found = players.find(id);
    return found == players.end() ? nullptr : found->second.Get();
}

void PlayerManager::AddPlayer(Player* player) {
    players[player->PlayerId] = player;
}

void PlayerManager::Awake() {
    SingletonScenode<PlayerManager>::Awake();
    if (Instance() == this) ManagerHolder::Fill(this);
}

void PlayerManager::SetMultiPlayFlag(bool isNetworkPlay, bool isMultiQuest, int deviceActorId) {
    isNetworkPlay_ = isNetworkPlay;
    isMultiQuest_ = isMultiQuest;
    deviceActorId_ = deviceActorId;
}

engine::Task<void> PlayerManager::PrepareObjectsAsync(std::vector<InitialPlayerParamNetworkObject>& decks) {
    for (InitialPlayerParamNetworkObject& slot : decks)
        if (!slot.IsEmpty() && slot.WeaponId == 0) slot.WeaponId = DefaultWeaponId;
    co_return;
}

void PlayerManager::InstancePlayers(const std::vector<InitialPlayerParamNetworkObject>& decks,
                                    int deviceActorId, int maxPlayer) {
    int playerId = 0;
    CurrentPlayerId = 0;
    for (const InitialPlayerParamNetworkObject& slot : decks) {
        if (slot.IsEmpty() || playerId >= maxPlayer) continue;
        ++playerId;
        Player* player =
            engine::GameObject::Create("Player" + std::to_string(playerId))->AddComponent<Player>();
        player->PlayerId = playerId;
        player->CharacterId = slot.CharacterId;
        const bool own = isMultiQuest_ ? slot.ActorId == deviceActorId : playerId == 1;
        player->IsLocalPlayer = own;
        if (own && CurrentPlayerId == 0) CurrentPlayerId = playerId;
        AddPlayer(player);
    }
}
