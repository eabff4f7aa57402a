/*
 * Lets a player's shield soak up damage before HP does. The controller keeps no durability of its
 * own: reads and writes go through the player's status record, and a real change sets the record's
 * IsChanged flag.
 */
#include "ingame/player/MitigationShieldController.h"

#include <algorithm>

#include "engine/services/Installed.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/player/Player.h"

bool MitigationShieldController::IsActiveMitigationShield() const {
    return GetCurrentMitigationShieldDurability() > 0;
}

// With durability 30, a hit of 50 empties the shield and returns 20, while a hit of 20 leaves 10
// and returns 0. Without a shield, or on a device that does not run the player, the damage comes
// back whole.
int MitigationShieldController::AdjustMitigationDamage(int calculatedDamage) {
    const int durability = GetCurrentMitigationShieldDurability();
    if (!player_.IsCurrentActor() || durability == 0) return calculatedDamage;
    UpdateMitigationShieldDurability(std::max(0, durability - calculatedDamage));
    // Invoked after the store, so a listener reads the reduced durability.
    onUpdateShieldDurabilityByPlayerDamaged.Invoke();
    return std::max(0, calculatedDamage - durability);
}

void MitigationShieldController::UpdateMitigationShieldDurability(int durability) {
    if (!player_.IsCurrentActor() || durability < 0) return;
    // An equal value returns before IsChanged is set, so the record is not marked for nothing.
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

void MitigationShieldController::ReflectRPCGenerateMitigationShield(int startDurability) {
    IMitigationShieldGenerator* generator = engine::Installed<IMitigationShieldGenerator>::Get();
    if (!generator) return;
    // An owner id of 0 means the shield was not copied.
    const int copiedOwner = player_.statuses.CopiedMitigationShieldOwnerPlayerId();
    generator->ReflectRPCGenerateMitigationShield(copiedOwner != 0 ? copiedOwner : player_.PlayerId,
                                                  player_.PlayerId, startDurability, copiedOwner != 0);
}
