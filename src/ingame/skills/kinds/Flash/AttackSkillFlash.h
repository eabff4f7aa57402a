#pragma once
// The flash's objects.
// - AttackSkillFlash (AttackSkillFlash, AttackSkillEvolvedFlash and the blow-ups
//   AttackSkillFlashFinish, AttackSkillEvolvedFlashFinish): a 125-degree fan in front of its owner,
//   turned with its last move, hitting with staying hits for its LifeTime; each damaging enemy hit
//   plays the hit sound and leaves a spark at the enemy's centre. A flash's end lends its blow-up
//   (its process's disappear callback).
// - AttackSkillFlashEffect (the charge-up glows and the hit spark): a visual of no lifetime (0) or
//   of lifeTimeFlame frames.
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/object/ObjectRef.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class FanShapeColliderGenrator;

class AttackSkillFlash final : public AttackSkillCommonBase {
  public:
    static constexpr float FanAngle = 125.0f;
    static constexpr float HitEffectLifeTimeFlame = 18.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, OnDisappeared onDestroy);
    void Play() override;
    void GenerateHitEffect(engine::Vector3 position);
    // Follows its owner from now on: `forwardOffset` ahead of its centre along its last move,
    // turned to that move (the object keeps its two trackers from one lend to the next).
    void Follow(float forwardOffset);

    // Template fields.
    engine::ObjectRef<FanShapeColliderGenrator> colliderGenrator;

  private:
    // Ahead of the player's centre along its last move.
    class PlayerPositionTrackable final : public IPlayerPositionTrackable {
      public:
        engine::Vector3 GetAttackPosition(const ::Player& player) override;
        float offset = 0.0f;
    };
    // Turned to the player's last move.
    class PlayerRotationTrackable final : public IPlayerRotationTrackable {
      public:
        engine::Quaternion GetAttackRotation(const ::Player& player) override;
    };

    std::shared_ptr<PlayerPositionTrackable> ownPositionTrackable_;
    std::shared_ptr<PlayerRotationTrackable> ownRotationTrackable_;

    static void OnDamageHit(AttackSkillObject& attackSkillObject, EnemyObject& hitEnemyObject);
};

class AttackSkillFlashEffect final : public AttackSkillObject {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* skillParams, float lifeTimeFlame);
    void Reset() override;
    void Play() override;

  private:
    float lifeTimeFlame = 0.0f;
};
