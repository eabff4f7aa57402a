#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombSign.h"

#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombProcess.h"

TapSkillAimedCircleSign::AimValues TapSkillHealingBombSign::Aim(const Skill::LevelParams& levelParams) const {
    const Skill::LevelParams* field = TapSkillHealingBombProcess::ExplosionParams(levelParams);
    const float explosionRadius = field ? field->ScaleRate() * 0.5f : 0.0f;
    return {levelParams.ForwardPositionOffset(), explosionRadius,
            TapSkillHealingBombProcess::CreateExtraParam(levelParams).LimitDistance, explosionRadius};
}
