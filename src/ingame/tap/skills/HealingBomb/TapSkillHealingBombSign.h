#pragma once
// The healing bomb's sign: the heal field's circle (half sub-effect 0's ScaleRate)
// ForwardPositionOffset ahead of the caster plus the slide's share of LimitDistance, short of the
// first wall by its radius.
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

class TapSkillHealingBombSign final : public TapSkillAimedCircleSign {
  protected:
    AimValues Aim(const Skill::LevelParams& levelParams) const override;
};
