#pragma once
// The healing follow barrier tap skill (147): a barrier on the caster's centre that follows the
// caster for its life and heals the players it touches; the process ends at once.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillHealingFollowBarrierProcess final : public TapSkillProcessBase {
  public:
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};
