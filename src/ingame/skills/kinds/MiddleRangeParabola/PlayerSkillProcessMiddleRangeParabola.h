#pragma once
// The middle-range parabola's process (MiddleRangeParabola, EvolvedMiddleRangeParabola). A cycle
// waits until an attack is possible and a target exists (the nearer of the nearest enemy and the
// nearest breakable); one beyond RangeRate sends it back to that wait at the next frame, with no
// cool time. Otherwise it fires SkillNum shells RepeatTime apart, each aimed anew from the owner's
// centre at the target of the moment when it lies strictly within RangeRate on a current map (a
// shot without one still waits); no target at all ends the shots. CoolTime ends the cycle. The
// shells and their areas play their own sounds.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessMiddleRangeParabola final : public PlayerSkillProcessBase {
  public:
    // Sub-effect 0: the area the shell leaves.
    enum class SubEffectIndex : int { Bomb = 0 };

    static SkillProcessTable::Entry TableEntry();

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateLoopAsync(engine::CancellationToken cancel);
};
