#pragma once
// The biting shark of the evolved water crossbow (ESEWaterCrossbowBiteShark, under the legend-rare
// buff ESEWaterCrossbowBiteRedShark), lent where a shark first hit. A bite set: 50 frames of wait,
// a first bite hitting for 10 frames at its own rate (re-hit 60), the rest of firstBiteHitRepeatFrame,
// 18 frames of pause, then repeated biting for biteAttackTotalFrame at the level's rate and re-hit
// frames. Under the legend-rare buff it then chases the enemy nearest to it (towards the centre
// that enemy had when the chase began, until within 2 units or touching an enemy) for the next set,
// up to biteAttackSetTotalCount sets; it disappears after the last set or when no enemy is left.
// Its bite sound plays only while no other biting shark of its process plays one. Nothing
// advances in the action pause.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class PlayerSkillProcessWaterCrossbow;

class EquipmentSkillEvolvedWaterCrossbowBiteShark final : public AttackSkillObject,
                                                          public engine::ITriggerEnter2DHandler,
                                                          public engine::ITriggerStay2DHandler {
  public:
    static constexpr float firstBiteStartDelayDeltaTime = 50.0f;
    static constexpr float firstBiteEndDelayDeltaTime = 10.0f;
    static constexpr float secondBiteStartDelayDeltaTime = 18.0f;
    static constexpr int firstBiteAttackRepeatHitFrame = 60;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool isMaxRarity, int biteAttackSetTotalCount,
               float biteAttackTotalFrame, float biteAttackHitIntervalFrame, int firstBiteHitRepeatFrame,
               float attackColliderRadiusRatio, float firstBiteAttackDamageRate, bool requireReverseTexture,
               PlayerSkillProcessWaterCrossbow* skillProcesser, std::function<void()> onPlayContinuousBiteSe,
               OnDisappeared onDisappeared);
    void Play() override;
    void Reset() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // Closer than 2 units.
    static bool IsNearToTarget(engine::Vector3 targetPosition, engine::Vector3 currentPosition);
    bool IsEvolved() const;
    bool IsEnableChaseTargetMode() const { return isMaxRarity && IsEvolved(); }
    bool IsEnableAttackCollision() const { return isEnableAttackCollision; }
    bool ChasingNextTargetEnemy() const { return chasingNextTargetEnemy; }
    int BiteAttackSetCount() const { return biteAttackSetCount; }
    bool RequireReverseTexture() const { return requireReverseTexture; }

    // Template fields.
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;
    engine::ObjectRef<engine::GameObject> effectRoot;
    engine::ObjectRef<engine::GameObject> firstBiteAttackEffecct;
    engine::ObjectRef<engine::GameObject> repeatBiteAttackEffecct;
    engine::ObjectRef<engine::ParticleSystem> repeatBiteAttackParticle;
    engine::ObjectRef<engine::GameObject> moveEffect;
    engine::ObjectRef<engine::GameObject> biteHitEffect;
    engine::ObjectRef<engine::SpriteRenderer> firstBiteAttackParticleRenderer;
    engine::ObjectRef<engine::SpriteRenderer> repeatBiteAttackParticleRenderer;
    engine::ObjectRef<engine::SpriteRenderer> moveParticleRenderer;
    engine::ObjectRef<engine::CircleCollider2D> hitCollider;
    engine::ObjectRef<engine::Transform> inhaleCenterTransform;

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> GenerateBiteAttackLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> FirstBiteAttackAsync(engine::CancellationToken cancel);
    engine::Task<void> RepeatBiteAttackLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> PlayContinuousAttackSeLoopAsync(engine::CancellationToken cancel);
    void SetupComponents();
    void ApplyAngle();
    void FlipTextureYAxis();
    void UpdateTextureDirection();
    void OnContact(engine::Collider2D& other);
    bool IsBiteParticleFresh() const;

    std::optional<float> originalHitColliderRadius;
    engine::Vector3 originalScale;
    bool isMaxRarity = false;
    float movePerFrame = 0.0f;
    int biteAttackSetTotalCount = 0;
    float biteAttackTotalFrame = 0.0f;
    float biteAttackHitIntervalFrame = 0.0f;
    bool chasingNextTargetEnemy = false;
    int biteAttackSetCount = 0;
    engine::Vector3 nextTargetEnemyPosition;
    float attackColliderRadiusRatio = 1.0f;
    float firstBiteAttackDamageRate = 1.0f;
    bool isEnableAttackCollision = false;
    int firstBiteHitRepeatFrame = 0;
    int originalHitRepeatFrame = 0;
    bool requireReverseTexture = false;
    engine::ObjectRef<PlayerSkillProcessWaterCrossbow> skillProcesser;
    std::function<void()> onPlayContinuousBiteSe;
};
