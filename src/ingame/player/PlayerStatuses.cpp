/*
 * Turns the record into a flat array of ints and back. A value is known only by its position, so
 * Serialize and Deserialize must list the fields in the same order.
 */
#include "ingame/player/PlayerStatuses.h"

std::array<std::int32_t, PlayerStatuses::ArrayLength> PlayerStatuses::Serialize() const {
    return {Level,
            MaxHp,
            currentHp_,
            Exp,
            static_cast<std::int32_t>(controlType),
            ReviveCount,
            ReviveRemainSecond,
            ReviveSupportFlag,
            Phase,
            copiedMitigationShieldOwnerPlayerId,
            mitigationShieldDurability,
            CurrentDebuffColorIndex,
            DebuffEffectFlags};
}

bool PlayerStatuses::Deserialize(std::span<const std::int32_t> array) {
    // The length is tested before the first write, so a refused array cannot leave the record half
    // filled.
    if (array.size() != ArrayLength) return false;
    Level = array[0];
    MaxHp = array[1];
    currentHp_ = array[2];
    Exp = array[3];
    controlType = static_cast<ControlType>(array[4]);
    ReviveCount = array[5];
    ReviveRemainSecond = array[6];
    ReviveSupportFlag = array[7];
    Phase = array[8];
    copiedMitigationShieldOwnerPlayerId = array[9];
    mitigationShieldDurability = array[10];
    CurrentDebuffColorIndex = array[11];
    DebuffEffectFlags = array[12];
    return true;
}
