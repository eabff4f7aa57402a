#pragma once
// The time-stop bomb's sign: the circle of the explosion's reach (half sub-effect 0's ScaleRate)
// where the rabbit will burst, ForwardPositionOffset ahead of the caster plus the slide's share of
// MoveDistance, short of the first wall by half the rabbit's ScaleRate; a line from the rabbit's
// start to it when the template has a line renderer.
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

namespace engine {
class LineRenderer;
}

class TapSkillTimeStopBombSign final : public TapSkillAimedCircleSign {
  public:
    // Template field.
    engine::ObjectRef<engine::LineRenderer> lineRenderer;

  protected:
    AimValues Aim(const Skill::LevelParams& levelParams) const override;
    void OnAimed(engine::Vector3 startPosition, engine::Vector3 landingPosition) override;
};
