#pragma once
// The Ivret self-buff tap skill (90): an aura on the caster that, 10 fixed steps after it starts to
// play, gives the caster the row's in-game buff (on the device that acts for the caster) and plays
// the buff's presentation. It has no sign and does not aim. The process lasts as long as the aura,
// so a row prohibiting duplicate launches refuses a second cast meanwhile; an aura the pool cannot
// lend ends the process at once.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillBuffForIvretProcess final : public TapSkillProcessBase {
  public:
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};
