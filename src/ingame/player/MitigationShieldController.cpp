#include "ingame/player/MitigationShieldController.h"

#include <algorithm>

#include "ingame/player/Player.h"

bool MitigationShieldController::IsActiveMitigationShield() const {
    return GetCurrentMitigationShieldDurability() > 0;
}

int MitigationShieldController::AdjustMitigationDamage(int calculatedDamage) {
    const int durability = GetCurrentMitigationShieldDurability();
    if (!player_.IsCurrentActor() || durability == 0) return calculatedDamage;
    UpdateMitigationShieldDurability(std::max(0, durability - calculatedDamage));
    onUpdateShieldDurabilityByPlayerDamaged.Invoke();
    return std::max(0, calculatedDamage - durability);
}

void MitigationShieldController::UpdateMitigationShieldDurability(int durability) {
    if (!player_.IsCurrentActor() || durability < 0) return;
    if (durability == player_.statuses.MitigationShieldDurability()) return;
    player_.statuses.UpdateMitigationShieldDurability(durability);
    player_.statuses.IsChanged = true;
}

int MitigationShieldController::GetCurrentMitigationShieldDurability() const {
    return player_.statuses.MitigationShieldDurability();
}

bool MitigationShieldController::IsGrantedCopiedMitigationShield() const {
    return player_.statuses.IsGrantedCopiedMitigationShield();
}

void MitigationShieldController::UpdateCopiedMitigationShieldOwnerPlayerId(int skillOwnerPlayerID) {
    if (!player_.IsCurrentActor() ||
        skillOwnerPlayerID == player_.statuses.CopiedMitigationShieldOwnerPlayerId())
        return;
    player_.statuses.UpdateCopiedMitigationShieldOwnerPlayerId(skillOwnerPlayerID);
    player_.statuses.IsChanged = true;
}
