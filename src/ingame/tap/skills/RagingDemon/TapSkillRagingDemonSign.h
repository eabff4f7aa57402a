#pragma once
// The raging demon's sign: the explosion's circle (half sub-effect 1's ScaleRate)
// ForwardPositionOffset ahead of the caster plus the slide's share of LimitDistance, short of the
// first wall or ditch by its radius.
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

class TapSkillRagingDemonSign final : public TapSkillAimedCircleSign {
  public:
    // The distance to the first wall or ditch along the angle (50 when there is none).
    static float CalcDistanceToWallOrDitch(engine::Vector3 startPosition, float angle);

  protected:
    AimValues Aim(const Skill::LevelParams& levelParams) const override;
    float DistanceToObstacle(engine::Vector3 startPosition, float angle) const override;
};
