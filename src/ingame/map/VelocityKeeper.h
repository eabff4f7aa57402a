#pragma once
// Keeps a bouncing projectile at one speed: each fixed step the body's speed is set back to the
// kept one along its current direction (a bounce keeps its new direction), the body stands still
// while the action is paused and goes on in its last direction afterwards, and a body pressed to
// a stop in a wall is freed onto the walkable map or reported frozen. Main thread.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Rigidbody2D.h"

class MapAnalyzer;

class VelocityKeeper {
  public:
    // size: the body's size (radius = size / 2, the recovery distance unit). With useRevocer a
    // stopped body is moved to a walkable point of walkableMap, which must then be given and
    // outlive the keeper; onFreeze (may be empty) is called when no point is walkable.
    VelocityKeeper(engine::Rigidbody2D& rig, float size, bool useRevocer, std::function<void()> onFreeze,
                   const MapAnalyzer* walkableMap = nullptr);

    // Sets the body moving at unitPerSec along degree and keeps that speed from now on.
    void ApplyVelocity(float degree, float unitPerSec);
    // Remembers the body's velocity unless it is (about) zero.
    void RecordActiveVelocity();
    void Pause();
    // The velocity last remembered.
    void Resume();
    // Once per fixed step with the owner's action delta of the step (about 1, 0 while paused).
    void KeepVelocity(float timeScale);

    float radius() const { return radius_; }
    float expectedUnitPerSec() const { return expectedUnitPerSec_; }
    engine::Vector2 latestActiveVelocity() const { return latestActiveVelocity_; }

  private:
    engine::ObjectRef<engine::Rigidbody2D> rig_;
    float radius_;
    float expectedUnitPerSec_ = 0.0f;
    engine::Vector2 latestActiveVelocity_;
    bool useRevocer_;
    std::function<void()> onFreeze_;
    float previousTimeScale_ = 1.0f;
    const MapAnalyzer* walkableMap_;
};
