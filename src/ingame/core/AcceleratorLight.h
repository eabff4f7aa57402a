#pragma once
// Drives a 2D body towards a wanted velocity against its linear drag. The rates are taken from
// the body's drag and mass and the fixed step at construction; later changes are not seen.
#include "engine/math/Vector3.h"
#include "ingame/core/IngameUtility.h"

namespace engine {
class Rigidbody2D;
}

class IngameUtility::AcceleratorLight {
  public:
    explicit AcceleratorLight(engine::Rigidbody2D& rigidbody2d);

    // overrideVelocity: sets the velocity that one step of drag brings to the target. Otherwise an
    // impulse in the body's local axes that cancels the drag on the target and supplies the
    // missing speed along it.
    void AccelerateByEachFrame(engine::Vector3 targetVelocity, bool overrideVelocity);
    // A non-overriding drive along angle (degrees).
    void AccelByEachFrame(float angle, float targetUnitPerSec);
    // Sets the velocity that processIntervalSec of drag (drag read now) brings to the target.
    void AccelerateByEverySec(engine::Vector3 targetVelocity, float processIntervalSec);
    // limit - |velocity|, limited to [0, limit], truncated.
    static int CalcSkipFrame(engine::Vector3 velocity, int limit);

    float antiDragRateForVelocity() const { return antiDragRateForVelocity_; }
    float antiDragRateForImpluse() const { return antiDragRateForImpluse_; }

  private:
    engine::Rigidbody2D& rigidbody2d_;
    float antiDragRateForVelocity_;
    float antiDragRateForImpluse_;
};
