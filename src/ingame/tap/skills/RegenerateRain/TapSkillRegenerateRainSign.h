#pragma once
// The regenerate rain's sign: the rain's circle (half its ScaleRate) ForwardPositionOffset ahead of
// the caster plus the slide's share of LimitDistance, short of the first wall by its radius.
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

class TapSkillRegenerateRainSign final : public TapSkillAimedCircleSign {
  protected:
    AimValues Aim(const Skill::LevelParams& levelParams) const override;
};
