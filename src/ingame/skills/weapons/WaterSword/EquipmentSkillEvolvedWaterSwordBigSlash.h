#pragma once
// The evolved water sword's big circular slash (ESEWaterSwordBigSlash, ESEWaterSwordBigSlashEx,
// and the stationary ESEWaterSwordStationalBigSlash): at every unpaused fixed step its circle
// collider's radius follows explosionCurve over the elapsed share of LifeTime (clamped to 0..1)
// and, unless stationary, it sits on the owner's centre; staying hits through walls until its
// LifeTime ends.
#include "engine/anim/AnimationCurve.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/task/Task.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillEvolvedWaterSwordBigSlash final : public AttackSkillCommonBase {
  public:
    using HorizontalDirection = ::Player::HorizontalDirection;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, HorizontalDirection dir, bool isStationalAttack,
               OnDisappeared onDisappeared);
    void Play() override;
    void Reset() override;
    bool IsStationalAttack() const { return isStationalAttack; }
    const engine::CircleCollider2D* BigSlashCollider() const { return bigSlashCollider.Get(); }
    HorizontalDirection PlayerHorizontalDir() const { return playerHorizontalDir; }

    // Template fields: the graphics child, and the circle collider's radius over the normalised life.
    engine::ObjectRef<engine::Transform> offset;
    engine::AnimationCurve explosionCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};

  private:
    engine::Task<void> BigSlashAttackLoopAsync(engine::CancellationToken cancel);

    HorizontalDirection playerHorizontalDir = HorizontalDirection::Left;
    bool isStationalAttack = false;
    engine::ObjectRef<engine::CircleCollider2D> bigSlashCollider;
};
