/*
 * Rewrites a Rigidbody2D's velocity from two remembered values: the speed given to ApplyVelocity
 * and the last velocity that was not about zero. KeepVelocity corrects the body towards that speed
 * times the time scale; Pause and Resume use the same memory. ApplyVelocity comes first, since the
 * kept speed starts at 0.
 */
#include "ingame/map/VelocityKeeper.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/math/Mathf.h"
#include "ingame/map/WalkableMapCorrection.h"

using engine::Mathf;
using engine::Vector2;

VelocityKeeper::VelocityKeeper(engine::Rigidbody2D& rig, float size, bool useRevocer,
                               std::function<void()> onFreeze, const MapAnalyzer* walkableMap)
    : rig_(&rig),
      radius_(size * 0.5f),
      useRevocer_(useRevocer),
      onFreeze_(std::move(onFreeze)),
      walkableMap_(walkableMap) {
    if (useRevocer_ && walkableMap_ == nullptr)
        throw std::invalid_argument(
            "VelocityKeeper: recovery needs the walkable map the body moves in; pass the map's "
            "analyzer or turn recovery off");
}

void VelocityKeeper::ApplyVelocity(float degree, float unitPerSec) {
    expectedUnitPerSec_ = unitPerSec;
    engine::Rigidbody2D* rig = rig_.Get();
    if (!rig) return;
    const float radians = degree * Mathf::Deg2Rad;
    rig->SetVelocity(Vector2(std::cos(radians), std::sin(radians)) * unitPerSec);
    RecordActiveVelocity();
}

void VelocityKeeper::RecordActiveVelocity() {
    engine::Rigidbody2D* rig = rig_.Get();
    if (!rig) return;
    const Vector2 velocity = rig->velocity();
    // A stopped body must not overwrite the memory, which supplies the direction for restarting.
    if (!Mathf::Approximately(velocity.sqrMagnitude(), 0.0f)) latestActiveVelocity_ = velocity;
}

void VelocityKeeper::Pause() {
    if (engine::Rigidbody2D* rig = rig_.Get()) rig->SetVelocity(Vector2::zero);
}

void VelocityKeeper::Resume() {
    if (engine::Rigidbody2D* rig = rig_.Get()) rig->SetVelocity(latestActiveVelocity_);
}

void VelocityKeeper::KeepVelocity(float timeScale) {
    engine::Rigidbody2D* rig = rig_.Get();
    if (!rig) return;
    const float target = expectedUnitPerSec_ * timeScale;
    const Vector2 velocity = rig->velocity();
    const float speedSquared = velocity.sqrMagnitude();
    if (!Mathf::Approximately(target * target, speedSquared)) {
        // Returns before previousTimeScale_ is written; that turns 0 on the next paused step, when
        // target and speed are both 0.
        if (Mathf::Approximately(timeScale, 0.0f)) {
            rig->SetVelocity(Vector2::zero);
            return;
        }
        // The body rests because of the pause here, not a wall, so recovery is skipped.
        if (Mathf::Approximately(previousTimeScale_, 0.0f)) {
            rig->SetVelocity(latestActiveVelocity_.normalized() * target);
            return;
        }
        if (Mathf::Approximately(speedSquared, 0.0f)) {
            // When recovery fails the body stays at rest, so onFreeze_ can run again on the next
            // step.
            if (useRevocer_ &&
                !WalkableMapCorrection::RecoverRiggidbodyPositionByFreeze(*walkableMap_, *rig, radius_)) {
                if (onFreeze_) onFreeze_();
                return;
            }
            rig->SetVelocity(latestActiveVelocity_.normalized() * target);
        } else {
            // With a kept speed of 6 and timeScale 0.5 the target is 3: velocity (0, 4) becomes
            // (0, 3).
            rig->SetVelocity(velocity.normalized() * target);
        }
    }
    RecordActiveVelocity();
    previousTimeScale_ = timeScale;
}
