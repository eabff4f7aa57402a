/*
 * Gives the aimed-circle sign its offsets, range and radii from the skill's row and its
 * explosion's row, and draws the aiming line once a landing point is known.
 */
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombSign.h"

#include "engine/render/LineRenderer.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombProcess.h"

TapSkillAimedCircleSign::AimValues TapSkillTimeStopBombSign::Aim(
    const Skill::LevelParams& levelParams) const {
    const Skill::LevelParams* explosion = TapSkillTimeStopBombProcess::ExplosionParams(levelParams);
    // Scale rates are diameters, so 3 gives a radius of 1.5; without an explosion row the circle's
    // radius is 0.
    return {levelParams.ForwardPositionOffset(), levelParams.ScaleRate() * 0.5f,
            TapSkillTimeStopBombProcess::CreateExtraParam(levelParams).MoveDistance,
            explosion ? explosion->ScaleRate() * 0.5f : 0.0f};
}

void TapSkillTimeStopBombSign::OnAimed(engine::Vector3 startPosition, engine::Vector3 landingPosition) {
    DrawLine(lineRenderer.Get(), startPosition, landingPosition);
}
