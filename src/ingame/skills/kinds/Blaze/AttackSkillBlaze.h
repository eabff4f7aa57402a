#pragma once
// The blaze's objects.
// - AttackSkillBlaze (AttackSkillBlazeBullet, AttackSkillEvolvedBlazeBullet): the ball. It hits
//   nothing itself; each fixed step it moves SpeedRate / 60 units a frame along its angle (taken
//   into [0, 360]), hops 1.5 units high at mid-life and turns its sprite through 180 degrees
//   (up for a ball thrown left, 90 < angle <= 270, else down); LifeTime is read at every step.
//   At its life's end it disappears and, while the quest is Gaming and its owner's object is
//   active, leaves its fire (the row's sub-effect 0; none without it) where it landed.
// - AttackSkillBlazeFire (AttackSkillBlazeFire, AttackSkillEvolvedBlazeFire): the fire. Its
//   collider burns every enemy in it by the common rule (entering and staying, under the re-hit
//   frames) for LifeTime frames, then goes off for 60 frames of fading ("end") before it leaves.
//   It plays the hit sound for this device's player.
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillBlaze final : public AttackSkillCommonBase {
  public:
    static constexpr float HopHeight = 1.5f;
    static constexpr float StartSpriteAngle = 90.0f;

    // The angle taken into [0, 360] (a floor-based modulo).
    static float NormalizeAngle(float angle);

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle);
    void Reset() override;
    void Play() override;
    // The ball touches nothing.
    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerStay2D(engine::Collider2D&) override {}

    float Angle() const { return angle; }
    bool IsLeft() const { return isLeft; }

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    void OnBallDisappeared();
    void GenerateFire(engine::Vector3 centerPosition);

    float angle = 0.0f;
    bool isLeft = false;
};

class AttackSkillBlazeFire final : public AttackSkillCommonBase {
  public:
    static constexpr float effectFadeFrame = 60.0f;
    static constexpr const char* endHash = "end";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Play() override;

    bool IsBurning() const;

    // Template fields: the fire's animator (trigger "end") and its circle trigger.
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::Collider2D> attackCollider;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
};
