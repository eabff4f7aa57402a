#pragma once
// The thunder hammer's objects.
// - AttackSkillThunderHammer (AttackSkillThunderHammer, AttackSkillEvolvedThunderHammer): one hammer,
//   a child of its process's hammer parent standing on its impact point. At its start its arm stands
//   swingDownStartOffset from the owner's centre on the right of the owner's movement (the left for
//   the left hammer, whose image is mirrored), tilted by hammerSlant; it waits swingDownStartDelay
//   action frames (Begin), swings down onto the hammer's origin over swingDownFrame (SwingDown),
//   shakes the camera on its owner's device, and disappears on the next fixed step (End), which
//   calls its onDestroy. Enemies touching its effect's particle colliders are hit by the common rule
//   while it exists; walls do not end it. The swing stands still in the action pause.
// - AttackSkillEvolvedThunderHammerCrash: the evolved hammer's ice crash, standing where it was lent
//   and hitting through its particle colliders for LifeTime frames.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonParticleCollider.h"

class AttackSkillThunderHammer final : public AttackSkillCommonBullet {
  public:
    enum class SequenceID : int { None = 0, Begin = 1, SwingDown = 2, End = 3 };

    void Setup(bool isLeft, float swingDownStartOffset, float impactOffset, float hammerSlant,
               float swingDownStartDelay, float swingDownFrame, PlayerCamera::ShakePower shakePower,
               int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, OnDisappeared onDestroy);
    void Reset() override;
    void Play() override;
    void OnHitTrigger(engine::Collider2D& collider) { OnTriggerCommon(collider, *this); }

    SequenceID CurrentSequence() const { return currentSequenceID; }
    bool IsLeft() const { return isLeft; }
    float HammerSlant() const { return hammerSlant; }

    // Template fields: the image holder (mirrored for the left hammer), the swinging arm and the
    // particle colliders of its effect (entries may be missing).
    engine::ObjectRef<engine::Transform> offsetTransform;
    engine::ObjectRef<engine::Transform> hammerArmTransform;
    std::vector<engine::ObjectRef<AttackSkillCommonParticleCollider>> effectColliders;

  protected:
    void FixedUpdate() override;

  private:
    SequenceID currentSequenceID = SequenceID::None;
    float elapsedTime = 0.0f;
    bool isLeft = false;
    float swingDownStartOffset = 0.0f;
    float impactOffset = 0.0f;
    float hammerSlant = 0.0f;
    float swingDownStartDelay = 0.0f;
    float swingDownFrame = 0.0f;
    PlayerCamera::ShakePower shakePower = PlayerCamera::ShakePower::None;
    engine::Vector3 swingDownStartPosition;
    engine::Vector3 swingDownEndPosition;
    engine::Quaternion swingDownStartRotation;
};

class AttackSkillEvolvedThunderHammerCrash final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall);

    // Template field: the particle colliders of its effect.
    std::vector<engine::ObjectRef<AttackSkillCommonParticleCollider>> effectColliders;
};
