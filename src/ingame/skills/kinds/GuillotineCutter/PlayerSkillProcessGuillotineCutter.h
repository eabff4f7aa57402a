#pragma once
// The cutter's process (Cutter, Guillotine). A cycle reads the parameters, then makes SkillNum
// shots RepeatTime apart; each waits until an attack is possible and a target exists (the nearer
// of the nearest enemy and the nearest breakable) and throws the form's blade from
// ForwardPositionOffset out of the owner's centre at that position when it lies within RangeRate
// (boundary in); a target farther off costs the shot and its wait. CoolTime ends the cycle. The
// blades play their own sounds.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessGuillotineCutter final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { BrekingAccell = 0 };

    static SkillProcessTable::Entry TableEntry();

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateLoopAsync(engine::CancellationToken cancel);
};
