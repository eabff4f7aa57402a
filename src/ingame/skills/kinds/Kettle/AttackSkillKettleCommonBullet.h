#pragma once
// The base of every object of the kettle family (AttackSkillKettleRapidFireBullet and
// AttackSkillEvolvedKettleRapidFireBullet are plain instances): the common attack object plus a
// start velocity (SpeedRate along the shot angle, units per second), the turn to the shot angle,
// a spin of rotationSpeed degrees per action frame (the other way round when mirrored), a mirror
// of the image child, and a task that completes when the object disappears. Subclasses clear
// accelerateOnStart and requreApplyShotAngle in their set-up; every reset sets them again.
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillKettleCommonBullet : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, bool useStayingHit,
               bool canSelfDestroy, bool requireReverseDirection, float rotationSpeed,
               AttackSkillObject::OnDisappeared onDisappeared, bool canSelfDisappearByPlayerDie);
    void Reset() override;
    void Play() override;
    // Completes when the object disappears (or ends with it when it is destroyed first).
    engine::Task<void> WaitForDisappearedTask() const { return waitForDisappearedTaskSource.GetTask(); }
    // Mirrors the image child around y (180 degrees when mirrored); nothing when unchanged and not
    // forced.
    void ReverseDirection(bool requireReverseDirection, bool forceUpdate);
    bool IsReverseDirection() const { return requireReverseDirection; }
    float RotationSpeed() const { return rotationSpeed; }
    // Completes the disappearance task, then calls the set-up's callback.
    virtual void OnDisappeared(AttackSkillObject& self);

    // Template fields: the body and the child carrying the image.
    engine::ObjectRef<engine::Rigidbody2D> rigidbody2d;
    engine::ObjectRef<engine::Transform> offsetTransform;

  protected:
    bool accelerateOnStart = true;
    bool requreApplyShotAngle = true;

  private:
    engine::Task<void> RotationLoopAsync(engine::CancellationToken cancel);

    engine::CompletionSource<> waitForDisappearedTaskSource;
    AttackSkillObject::OnDisappeared DisappearedCallback;
    bool requireReverseDirection = false;
    float rotationSpeed = 0.0f;
};
