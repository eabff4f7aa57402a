#pragma once
// The heal circle tap skill (88): one heal field at the caster's position, then the process ends
// at once; the field heals on by itself.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillHealFieldProcess final : public TapSkillProcessBase {
  public:
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};
