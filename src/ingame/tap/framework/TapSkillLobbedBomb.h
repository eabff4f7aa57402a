#pragma once
// The base of the tap skills' lobbed bombs (the petrify bone, the healing bomb): set up harmless
// (attack power 0, the row's fixed damage), it flies straight along its shot angle at SpeedRate
// for its distance while its image rises and falls on an arc min(flight frames / 60, 2) high (and
// spins when it has a spin); it vanishes on landing, at a wall, when its hits are used up, at the
// end of its life or when its owner is gone, and bursts there on every device. The flight runs on
// the pausable action clock.
//
// Hook: Burst acts at the vanishing point.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

namespace engine {
class Transform;
}

class TapSkillLobbedBomb : public TapSkillAttackObject {
  public:
    static constexpr float MaxJumpingHeight = 2.0f;

    // rotationDegreePerFrame 0: no spin.
    void Setup(int playerId, const ::Skill::LevelParams* param, int fixedDamageValue, float shotAngle,
               float distanceToTarget, float rotationDegreePerFrame, int startTimeStamp);
    void Reset() override;
    void Play() override;

    float ShotAngle() const { return shotAngle; }
    float DistanceToTarget() const { return distanceToTarget; }
    float JumpingHeight() const { return jumpingHeight; }
    float TotalTimer() const { return totalTimer; }

    // Template field: the drawn bomb, arced and spun inside the flying object.
    engine::ObjectRef<engine::Transform> imageObject;

  protected:
    virtual void Burst(engine::Vector3 centerPosition) = 0;

  private:
    engine::Task<void> FlyAsync(engine::CancellationToken cancel);

    engine::Vector3 originalImagePosition;
    float shotAngle = 0.0f;
    float distanceToTarget = 0.0f;
    float jumpingHeight = 0.0f;
    float totalTimer = 0.0f;
    float rotationDegreePerFrame = 0.0f;
    float speedPerFrame = 0.0f;
    // The flight has moved the image (put back at the reset).
    bool imageMoved_ = false;
};
