/*
 * Supplies the aimed circle sign with its values from the skill's row and the explosion's row.
 * ScaleRate is a full width and is halved to a radius, 3 giving 1.5; without an explosion row the
 * circle's radius is 0.
 */
#include "ingame/tap/skills/PetRify/TapSkillPetRifySign.h"

#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyProcess.h"

TapSkillAimedCircleSign::AimValues TapSkillPetRifySign::Aim(const Skill::LevelParams& levelParams) const {
    const Skill::LevelParams* explosion = PlayerSkillProcessBase::SubEffect(
        levelParams, static_cast<int>(TapSkillPetRifyProcess::SubEffectIndex::Explosion));
    return {levelParams.ForwardPositionOffset(), levelParams.ScaleRate() * 0.5f,
            TapSkillPetRifyProcess::CreateExtraParam(levelParams).LimitDistance,
            explosion ? explosion->ScaleRate() * 0.5f : 0.0f};
}
