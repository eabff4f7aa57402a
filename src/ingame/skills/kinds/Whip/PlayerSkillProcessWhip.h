#pragma once
// The whip's process (Whip): each cycle takes the owner's facing at its first lash (Right when it
// faces right, else Left) and its sound (for this device's player only), lends SkillNum lashes
// (counted once for the cycle) at the owner's centre RepeatTime apart, then waits CoolTime. A turn
// of the owner during the cycle changes nothing for the remaining lashes.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/Whip/AttackSkillWhip.h"

class PlayerSkillProcessWhip final : public PlayerSkillProcessBase {
  public:
    static SkillProcessTable::Entry TableEntry();

    // Lends and sets up lash `count` of the cycle; nothing when none is lent.
    void GenerateWhip(int count);
    AttackSkillWhip::Direction WhipBaseDirection() const { return whipBaseDirection; }

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);

    AttackSkillWhip::Direction whipBaseDirection{};
};
