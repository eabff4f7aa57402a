#pragma once
// The bound bubble's process (BoundBubble, EvolvedBoundBubble, AssistEvolvedBoundBubble). Each
// cycle waits until an attack is possible, reads SkillNum once and shoots that many bubbles
// RepeatTime apart, each from ForwardPositionOffset out of the owner's centre towards a target
// drawn anew (a skill-target enemy of the map or a breakable inside it; the world point (1, 0, 0)
// without one); CoolTime ends the cycle. The bubbles play their own sounds.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class PlayerSkillProcessBoundBubble final : public PlayerSkillProcessBase {
  public:
    // Sub-effect 0 of an evolved row: the bomb a bubble bursts into at its life's end.
    enum class SubEffectIndex : int { Bomb = 0 };

    static SkillProcessTable::Entry TableEntry();

    // The bubble of the form: the assist evolution's first, then the normal evolution's.
    IngameManagerDefs::LoadedObjects GetBulletAssetId() const;

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateBoundBubbleLoopAsync(engine::CancellationToken cancel);
};
