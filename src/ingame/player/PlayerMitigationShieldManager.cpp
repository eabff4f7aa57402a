#include "ingame/player/PlayerMitigationShieldManager.h"

#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

void PlayerMitigationShieldManager::Setup(const ManagerHolder& managerHolder) {
    managerHolder_ = managerHolder;
}

Player* PlayerMitigationShieldManager::FindPlayer(int playerId) const {
    const PlayerManager* players = managerHolder_ ? managerHolder_->PlayerManager() : nullptr;
    return players ? players->GetPlayerById(playerId) : nullptr;
}

void PlayerMitigationShieldManager::UpdateDurability(int playerId, int durability) {
    const Player* player = FindPlayer(playerId);
    if (MitigationShieldController* shield = player ? player->MitigationShield() : nullptr)
        shield->UpdateMitigationShieldDurability(durability);
}

int PlayerMitigationShieldManager::GetCurrentDurability(int playerId) const {
    const Player* player = FindPlayer(playerId);
    const MitigationShieldController* shield = player ? player->MitigationShield() : nullptr;
    return shield ? shield->GetCurrentMitigationShieldDurability() : 0;
}
