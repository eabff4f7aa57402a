#include "ingame/player/PlayerManager.h"

#include "multiplayer/gateway/KorvoPhotonManager.h"

bool PlayerManager::IsNetworkPlay() const {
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
