#pragma once
// The revolving slash tap skill (128): a spinning slash on the caster for its life, hitting what it
// touches again and again; while it spins the caster has the row's player buff and takes no
// contact damage. The process lives as long as the slash. It shows no sign.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillRevolvingSlashProcess final : public TapSkillProcessBase {
  public:
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

  private:
    // False when no slash was lent.
    bool GenerateRevolvingAttack();
};
