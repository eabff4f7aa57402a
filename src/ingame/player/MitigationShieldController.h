#pragma once
// The mitigation shield of one player: its durability (and the id of the player whose shield was
// copied onto it) live in the status record; only the device that runs the player changes them.
#include <cstdint>

#include "engine/task/CallbackList.h"

class Player;

class MitigationShieldController {
  public:
    explicit MitigationShieldController(Player& player) : player_(player) {}

    bool IsActiveMitigationShield() const;
    // The damage left after the shield, which loses what it absorbs.
    int AdjustMitigationDamage(int calculatedDamage);
    void UpdateMitigationShieldDurability(int durability);
    int GetCurrentMitigationShieldDurability() const;
    bool IsGrantedCopiedMitigationShield() const;
    void UpdateCopiedMitigationShieldOwnerPlayerId(int skillOwnerPlayerID);
    // On a device that reflects the player's status, when its durability rose from 0: shows the
    // shield the driving device made (a copy of the copied-shield owner's skill when that id is
    // set, else the player's own) through the installed shield generator.
    void ReflectRPCGenerateMitigationShield(int startDurability);

    engine::CallbackList<> onUpdateShieldDurabilityByPlayerDamaged;
    bool IsPossibleCopyMitigationShield = true;

  private:
    Player& player_;
};
