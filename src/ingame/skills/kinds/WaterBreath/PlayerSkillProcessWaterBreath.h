#pragma once
// The water breath's process (WaterBreath, EvolvedWaterBreath, AssistEvolvedWaterBreath): each cycle
// waits until an attack is possible, then breathes SkillNum times (counted once; possibility is not
// asked again): the breath of its form, lent ForwardPositionOffset in front of the owner along its
// last move angle, is awaited until it disappears, then RepeatTime; CoolTime ends the cycle. The
// breath plays its own sound.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessWaterBreath final : public PlayerSkillProcessBase {
  public:
    static SkillProcessTable::Entry TableEntry();

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateWaterBreathLoopAsync(engine::CancellationToken cancel);
};
