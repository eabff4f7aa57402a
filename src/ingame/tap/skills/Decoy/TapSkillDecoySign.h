#pragma once
// The decoy's sign: a circle of sub-effect 0's ScaleRate (the full scale, not its half) where the
// decoy will stop, MoveStartOffset ahead of the caster plus the slide's share of MoveDistance,
// short of the first wall by half the decoy's ScaleRate; a line from the decoy's start to it when
// the template has a line renderer.
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillAimedCircleSign.h"

namespace engine {
class LineRenderer;
}

class TapSkillDecoySign final : public TapSkillAimedCircleSign {
  public:
    // Template field.
    engine::ObjectRef<engine::LineRenderer> lineRenderer;

  protected:
    AimValues Aim(const Skill::LevelParams& levelParams) const override;
    void OnAimed(engine::Vector3 startPosition, engine::Vector3 landingPosition) override;
};
