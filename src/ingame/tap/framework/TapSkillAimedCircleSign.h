#pragma once
// A sign that aims a circle at a landing point ahead of the caster: from S = the caster's centre
// plus the kind's offset along the aim, the circle lies min(obstacle distance - margin, reach)
// further on, the reach growing with the button's slide up to the kind's limit (the full limit at
// the start). It follows the caster and the aim while the button is down and writes the circle's
// centre into the caster's sign position, which the cast sends. The distance may be negative (an
// obstacle nearer than the margin puts the circle behind S).
//
// Hooks: Aim gives the kind's values from its row; DistanceToObstacle is the wall distance unless
// a kind stops at more; OnAimed sees each placement (start and landing point).
#include "engine/math/Vector3.h"
#include "ingame/tap/framework/TapSkillSignObject.h"

namespace engine {
class LineRenderer;
}

class TapSkillAimedCircleSign : public TapSkillSignObject {
  public:
    struct AimValues {
        // World units ahead of the caster's centre where the aim starts.
        float offset = 0.0f;
        // Kept off the obstacle.
        float margin = 0.0f;
        // The reach at a full slide.
        float limit = 0.0f;
        float radius = 0.0f;
    };

    EnemyAttackAreaCircle* SignCircle() const { return signCircle; }

  protected:
    void StartSign() final;
    void UpdatePosture() final;
    virtual AimValues Aim(const Skill::LevelParams& levelParams) const = 0;
    virtual float DistanceToObstacle(engine::Vector3 startPosition, float angle) const;
    virtual void OnAimed(engine::Vector3 /*startPosition*/, engine::Vector3 /*landingPosition*/) {}
    // A two-point line from the start to the landing point; nothing without a line.
    static void DrawLine(engine::LineRenderer* line, engine::Vector3 startPosition,
                         engine::Vector3 landingPosition);

  private:
    // The landing point along the angle with the reach; moves the circle there.
    engine::Vector3 Place(float angle, float reach);

    AimValues aim;
    EnemyAttackAreaCircle* signCircle = nullptr;
};
