/*
 * Feeds the decoy's row values to the aimed-circle sign and draws the line of the walk once the
 * aim is known.
 */
#include "ingame/tap/skills/Decoy/TapSkillDecoySign.h"

#include "engine/render/LineRenderer.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoyProcess.h"

TapSkillAimedCircleSign::AimValues TapSkillDecoySign::Aim(const Skill::LevelParams& levelParams) const {
    const TapSkillDecoyProcess::ExtraParam extra = TapSkillDecoyProcess::CreateExtraParam(levelParams);
    const Skill::LevelParams* explosion = TapSkillDecoyProcess::ExplosionParams(levelParams);
    // The order is start offset, wall clearance, longest walk and circle scale. A decoy ScaleRate
    // of 2 keeps the landing point 1 short of a wall; without an explosion row the circle's scale
    // is 0.
    return {extra.MoveStartOffset, levelParams.ScaleRate() * 0.5f, extra.MoveDistance,
            explosion ? explosion->ScaleRate() : 0.0f};
}

void TapSkillDecoySign::OnAimed(engine::Vector3 startPosition, engine::Vector3 landingPosition) {
    DrawLine(lineRenderer.Get(), startPosition, landingPosition);
}
