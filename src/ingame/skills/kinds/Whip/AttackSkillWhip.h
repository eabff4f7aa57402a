#pragma once
// One lash of the whip (AttackSkillWhip): lent at its owner's centre, it follows the owner at an
// offset of its place in the volley (lashes 0 and 1 at (SkillNum / 2) x 0.5 above the centre, each
// next pair ScaleRate lower; integer halvings), strikes toward its base direction when its index
// is even and the other way when odd (its art faces left: a Right lash is mirrored), shows for
// 0.25 s of action time without hitting, then hits what enters its box until LifeTime ends. Walls
// do not end it. A lash whose owner is gone stays where it was lent.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillWhip final : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    enum class Direction : int { Left = 1, Right = 2 };
    static constexpr float ColliderEnableDelaySec = 0.25f;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* skillParams, int attackNumber, Direction baseDirection);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    void AdjustRotationByAttackNumber();
    void SetFacingDirection();
    engine::Vector3 GetAttackPositionOffset() const;
    int AttackNumber() const { return attackNumber; }
    Direction BaseDirection() const { return baseDirection; }

    // Template field: the lash's box.
    engine::ObjectRef<engine::Collider2D> damageCollider;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> FollowPlayerWithOffsetAsync(engine::CancellationToken cancel);
    engine::Task<void> DelayedColliderEnableAsync(engine::CancellationToken cancel);
    void EnableDamageCollider(bool enabled);

    int attackNumber = 0;
    int totalAttackCount = 0;
    Direction baseDirection{};
};
