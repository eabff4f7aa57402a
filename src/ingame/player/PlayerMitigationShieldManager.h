#pragma once
// The mitigation shields' way to a player's shield durability by player id, through the manager
// holder it was set up with (the player manager's registry), and the copies of a shield that one
// player's shield gives to another player this device runs, one per target, made through the
// installed shield generator (IMitigationShieldGenerator). Lives from the players' instancing to
// ResetPlayers. Main thread.
#include <map>
#include <optional>

#include "ingame/core/ManagerHolder.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/player/skills/Skill.h"

class Player;

class PlayerMitigationShieldManager {
  public:
    ~PlayerMitigationShieldManager();

    void Setup(const ManagerHolder& managerHolder);
    // Nothing for an id that no player has.
    void UpdateDurability(int playerId, int durability);
    // 0 for an id that no player has.
    int GetCurrentDurability(int playerId) const;

    // A copy of the owner's shield (its kind and level as they apply to the target) on the target,
    // with the copy effect, recorded under the target and published as the target's copied-shield
    // owner. Nothing when the target already has a copy from here, when either player is missing,
    // when the target is not run by this device, already holds a copy or has durability of its own,
    // when the target has no parameters of that level, or without a generator.
    void CopyMitigationShieldShieldByLocalPlayer(int skillOwnerPlayerId,
                                                 const Skill::LevelParams& originalShieldParam,
                                                 int targetPlayerId);
    // The target's copy ends and leaves the record.
    void DisappearGeneratedMitigationShield(int playerId);
    // Every copy in play ends; the record is emptied.
    void DisappearGeneratedMitigationShields();
    // The same, and the holder is dropped.
    void Dispose();
    // A copy ended: its target's copied-shield owner goes back to 0 and the record forgets it.
    void OnDisappearCopiedMitigationShield(int targetPlayerId);
    // The target's copy in play, or null.
    IMitigationShieldObject* GeneratedCopy(int targetPlayerId) const;

  private:
    Player* FindPlayer(int playerId) const;

    std::optional<ManagerHolder> managerHolder_;
    std::map<int, IMitigationShieldGenerator::Generated> generatedCopiedMitigationShieldDict;
};
