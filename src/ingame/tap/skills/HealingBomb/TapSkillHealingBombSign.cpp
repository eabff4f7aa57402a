/*
 * Builds the aim from two rows: the skill's own and the explosion's, which may be null.
 */
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombSign.h"

#include "ingame/tap/framework/TapSkillAimedBlast.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombProcess.h"

TapSkillAimedCircleSign::AimValues TapSkillHealingBombSign::Aim(const Skill::LevelParams& levelParams) const {
    return TapSkillAimedBlast::SignAim(levelParams, TapSkillHealingBombProcess::ExplosionParams(levelParams));
}
