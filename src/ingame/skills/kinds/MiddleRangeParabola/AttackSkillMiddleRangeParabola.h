#pragma once
// The middle-range parabola's objects.
// - AttackSkillMiddleRangeParabola (AttackSkillMiddleRangeParabola,
//   AttackSkillEvolvedMiddleRangeParabola): the shell. It flies straight over the ground one flight
//   length (its set-up start to target) along its angle in totalTimer frames, at least 60 (a short
//   lob is slower), its image lifted 4 units at mid-flight on a sine arc. Landing, it enables its
//   damage collider (ExplosionScale world units) for one fixed step, leaves its area (the row's
//   sub-effect 0) where it stands with the burst sound and goes. A wall ends it without burst or
//   area.
// - AttackSkillMiddleRangeParabolaAreaAttack (AttackSkillMiddleRangeParabolaAreaAttack,
//   AttackSkillEvolvedMiddleRangeParabolaAreaAttack): the area. Its collider hits what stands in it
//   by the common rule for LifeTime frames, then it fades for 1 s ("end") with the collider off
//   and goes.
#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillMiddleRangeParabola final : public AttackSkillCommonBase {
  public:
    static constexpr float JumpingHeight = 4.0f;
    static constexpr float MinimumFlightFrames = 60.0f;

    enum class VersatileIndex : int { ExplosionScale = 0 };
    struct ExtraParam {
        float ExplosionScale = 0.0f;
    };
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    void Setup(int playerId, engine::Vector3 start, engine::Vector3 target, const ::Skill::LevelParams* param,
               float playerAttackPower, float playerShieldDamageRate);
    void Reset() override;
    void Play() override;
    void GenerateRangeAttack(engine::Vector3 centerPosition);

    float TotalTimer() const { return totalTimer; }
    float Speed() const { return speed; }
    float Length() const { return length; }

    // Template field: the child showing the shell, lifted along the arc.
    engine::ObjectRef<engine::Transform> imageObject;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    void EnableDamageCollider(bool enabled);

    engine::Vector3 originalImagePosition;
    engine::Vector3 direction;
    float speed = 0.0f;
    float totalTimer = 0.0f;
    float length = 0.0f;
    ExtraParam extraParam;
};

class AttackSkillMiddleRangeParabolaAreaAttack final : public AttackSkillCommonBase {
  public:
    static constexpr float FadeOutDuration = 1.0f;
    static constexpr const char* endHash = "end";
    enum class AreaParticle : int { PuddleLoop = 0, BubbleLoop = 1, GusLoop = 2, BoneLoop = 3 };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Play() override;

    bool IsHitting() const;

    // Template fields: the area's animator (trigger "end") and its trigger collider.
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::Collider2D> hitCollider;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
};
