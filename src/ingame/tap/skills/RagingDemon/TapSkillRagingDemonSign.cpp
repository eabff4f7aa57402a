/*
 * Supplies the aimed circle sign with the raging demon's own values: its size from the explosion's
 * row and its reach from the nearest wall or ditch. The base class calls Aim and
 * DistanceToObstacle and does the drawing.
 */
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonSign.h"

#include "ingame/core/Coordinate.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillAimedBlast.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonProcess.h"

float TapSkillRagingDemonSign::CalcDistanceToWallOrDitch(engine::Vector3 startPosition, float angle) {
    // Both layers are joined into one mask, so a single ray stops at whichever comes first.
    const int mask = static_cast<int>(InGameLayer::Mask::Wall) | static_cast<int>(InGameLayer::Mask::Ditch);
    return (IngameUtility::Coordinate::CalcRaycastHitPosition(startPosition, angle, mask) - startPosition)
        .magnitude();
}

TapSkillAimedCircleSign::AimValues TapSkillRagingDemonSign::Aim(const Skill::LevelParams& levelParams) const {
    // The lookup may give null when the row has no explosion, and SignAim receives it as it is.
    return TapSkillAimedBlast::SignAim(
        levelParams,
        PlayerSkillProcessBase::SubEffect(
            levelParams, static_cast<int>(TapSkillRagingDemonProcess::SubEffectIndex::Explosion)));
}

float TapSkillRagingDemonSign::DistanceToObstacle(engine::Vector3 startPosition, float angle) const {
    return CalcDistanceToWallOrDitch(startPosition, angle);
}
