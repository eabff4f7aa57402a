#pragma once
// The petrify's sign: the circle of the explosion's reach (half sub-effect 0's ScaleRate)
// ForwardPositionOffset ahead of the caster plus the slide's share of LimitDistance, short of the
// first wall by half the bone's ScaleRate.
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

class TapSkillPetRifySign final : public TapSkillAimedCircleSign {
  protected:
    AimValues Aim(const Skill::LevelParams& levelParams) const override;
};
