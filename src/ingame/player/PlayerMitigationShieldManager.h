#pragma once
// The mitigation shields' way to a player's shield durability by player id, through the manager
// holder it was set up with (the player manager's registry).
#include <optional>

#include "ingame/core/ManagerHolder.h"

class Player;

class PlayerMitigationShieldManager {
  public:
    void Setup(const ManagerHolder& managerHolder);
    // Nothing for an id that no player has.
    void UpdateDurability(int playerId, int durability);
    // 0 for an id that no player has.
    int GetCurrentDurability(int playerId) const;

  private:
    Player* FindPlayer(int playerId) const;

    std::optional<ManagerHolder> managerHolder_;
};
