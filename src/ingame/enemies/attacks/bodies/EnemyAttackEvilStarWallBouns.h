#pragma once
// The evil star's charge, a component on the monster itself (its template): while enabled it
// keeps the monster's own body at attackMoveSpeedRate units a second along its current direction,
// so the physics rebound off a wall keeps the speed, and mirrors the monster (a half turn about y)
// at every collision. Setup launches the body along attackDirection at moveSpeed x
// attackMoveSpeedRate x the enemy step, a speed that holds for one step. The action pause stops
// the body; its end relaunches an enabled charge along attackDirection (at the kept speed when the
// enemy clock still stands then). While enabled the body's surface is elastic and frictionless (a
// template carries no surface), so walls send it back; disabled, the body has its own again. It
// deals no damage (the monster's contact damage does) and is never destroyed by an area end: it is
// the monster's.
#include <optional>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

class EnemyAttackEvilStarWallBouns : public EnemyAttackObject, public engine::ICollisionEnter2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackEvilStarWallBouns";

    void Setup(EnemyObject* owner, float moveSpeed, float attackMoveSpeedRate, float attackDirection);
    void ApplyVelocity();
    void StopVelocity();
    void ChangeAnimation(int animationHash);

    void PauseIn() override;
    void PauseOut() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The monster's own end takes it.
    void OnRequestDestroyObject() override {}

    float AttackDirection() const { return attackDirection; }
    engine::Vector2 LastDirection() const { return lastDirection; }

    // Template fields.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    engine::ObjectRef<engine::SpriteAnimator> attackEffectAnimator;
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    float moveSpeed = 0.0f;
    float attackMoveSpeedRate = 0.0f;
    float attackDirection = 0.0f;
    engine::Vector2 lastDirection;
    std::optional<engine::PhysicsMaterial2D> ownSurface;
};
