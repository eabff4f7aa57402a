/*
 * Reads the row for the shared aimed-circle sign, so the circle's size and its distance from a
 * wall come from one radius.
 */
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRainSign.h"

#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRainProcess.h"

TapSkillAimedCircleSign::AimValues TapSkillRegenerateRainSign::Aim(
    const Skill::LevelParams& levelParams) const {
    // A ScaleRate of 6 gives a radius of 3.
    const float radius = levelParams.ScaleRate() * 0.5f;
    return {levelParams.ForwardPositionOffset(), radius,
            TapSkillRegenerateRainProcess::CreateExtraParam(levelParams).LimitDistance, radius};
}
