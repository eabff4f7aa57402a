/*
 * Drives a body by either setting its velocity or applying an impulse, both corrected for linear
 * drag by IngameUtility's helpers. The drives made each step use rates computed once in the
 * constructor, while the interval drive works out its own rate on each call.
 */
#include "ingame/core/AcceleratorLight.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"

IngameUtility::AcceleratorLight::AcceleratorLight(engine::Rigidbody2D& rigidbody2d)
    : rigidbody2d_(rigidbody2d),
      antiDragRateForVelocity_(
          IngameUtility::CalcAntiDragRateForVelocity(rigidbody2d.drag(), engine::Time::fixedDeltaTime())),
      antiDragRateForImpluse_(IngameUtility::CalcAntiDragRateForImpulsForce(
          rigidbody2d.drag(), rigidbody2d.mass(), engine::Time::fixedDeltaTime())) {}

void IngameUtility::AcceleratorLight::AccelerateByEachFrame(engine::Vector3 targetVelocity,
                                                            bool overrideVelocity) {
    const engine::Vector2 target(targetVelocity.x, targetVelocity.y);
    if (overrideVelocity) {
        // Replaces the current velocity entirely, including any part across the target direction.
        rigidbody2d_.SetVelocity(target * antiDragRateForVelocity_);
        return;
    }
    const engine::Vector2 impulse = IngameUtility::CalcImpulsForceInDrag(
        antiDragRateForImpluse_, rigidbody2d_.mass(), target, rigidbody2d_.velocity());
    rigidbody2d_.AddRelativeForce(impulse, engine::ForceMode2D::Impulse);
}

void IngameUtility::AcceleratorLight::AccelByEachFrame(float angle, float targetUnitPerSec) {
    AccelerateByEachFrame(MathMisc::AngleToDirection(angle) * targetUnitPerSec, false);
}

void IngameUtility::AcceleratorLight::AccelerateByEverySec(engine::Vector3 targetVelocity,
                                                           float processIntervalSec) {
    // Computed anew because the interval differs from the fixed step the stored rate was made for.
    const float rate = IngameUtility::CalcAntiDragRateForVelocity(rigidbody2d_.drag(), processIntervalSec);
    rigidbody2d_.SetVelocity(engine::Vector2(targetVelocity.x, targetVelocity.y) * rate);
}

// Faster movement gives a smaller result: with limit 5, a speed of 2.5 gives 2, a speed of 0 gives
// 5 and a speed of 7 gives 0. The limit must not be negative, as std::clamp needs its lower bound
// not to exceed the upper.
int IngameUtility::AcceleratorLight::CalcSkipFrame(engine::Vector3 velocity, int limit) {
    return static_cast<int>(
        std::clamp(static_cast<float>(limit) - velocity.magnitude(), 0.0f, static_cast<float>(limit)));
}
