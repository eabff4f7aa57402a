/*
 * Drives a monster's rigid body as a bouncing charge. A launch sets the first velocity, and each
 * unpaused fixed step then corrects the speed while keeping the direction physics has given the
 * body. The last velocity set here is remembered, so that a body found standing can be sent off
 * again. Enabling and disabling swap the body's surface, and collisions only turn the monster.
 */
#include "ingame/enemies/attacks/bodies/EnemyAttackEvilStarWallBouns.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/core/MathMisc.h"

using engine::Vector2;

void EnemyAttackEvilStarWallBouns::Setup(EnemyObject* owner, float speed, float rate, float direction) {
    SetOwner(owner);
    moveSpeed = speed;
    attackMoveSpeedRate = rate;
    attackDirection = direction;
    ApplyVelocity();
}

void EnemyAttackEvilStarWallBouns::ApplyVelocity() {
    const engine::Vector3 along3 = MathMisc::AngleToDirection(attackDirection);
    const Vector2 along(along3.x, along3.y);
    // Despite its name this holds a full velocity, not a unit direction. A moveSpeed of 2, a rate
    // of 5 and a step of 1 launch at 10, which the next fixed step brings to 5.
    lastDirection = along * (moveSpeed * attackMoveSpeedRate * GetEnemyDT());
    // A zero launch (the clock still standing at the pause's end) would leave the body stuck.
    if (engine::Mathf::Approximately(lastDirection.sqrMagnitude(), 0.0f))
        lastDirection = along * attackMoveSpeedRate;
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(lastDirection);
}

// Leaves lastDirection as it is, so on an enabled, unpaused charge the next fixed step sets the
// body moving again.
void EnemyAttackEvilStarWallBouns::StopVelocity() {
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(Vector2::zero);
}

void EnemyAttackEvilStarWallBouns::ChangeAnimation(int animationHash) {
    if (engine::SpriteAnimator* animator = attackEffectAnimator.Get()) animator->SetTrigger(animationHash);
}

void EnemyAttackEvilStarWallBouns::Start() {
    EnemyAttackObject::Start();
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(true);
}

void EnemyAttackEvilStarWallBouns::OnEnable() {
    EnemyAttackObject::OnEnable();
    engine::Rigidbody2D* body = rig.Get();
    if (!body) return;
    // Has to be read before the swap below, since OnDisable gives this surface back.
    ownSurface = body->sharedMaterial();
    body->SetSharedMaterial(engine::PhysicsMaterial2D{0.0f, 1.0f});
}

void EnemyAttackEvilStarWallBouns::OnDisable() {
    if (engine::Rigidbody2D* body = rig.Get()) body->SetSharedMaterial(ownSurface);
    EnemyAttackObject::OnDisable();
}

void EnemyAttackEvilStarWallBouns::PauseIn() {
    EnemyAttackObject::PauseIn();
    if (enabled()) StopVelocity();
}

// Only a running charge is relaunched: a walking star keeps its own motion.
void EnemyAttackEvilStarWallBouns::PauseOut() {
    EnemyAttackObject::PauseOut();
    if (enabled()) ApplyVelocity();
}

void EnemyAttackEvilStarWallBouns::FixedUpdate() {
    if (IsPause()) return;
    engine::Rigidbody2D* body = rig.Get();
    if (!body) return;
    const Vector2 velocity = body->velocity();
    const float s = velocity.magnitude();
    if (s > 0.0f && !engine::Mathf::Approximately(s, attackMoveSpeedRate)) {
        const Vector2 unit = s <= 0.00001f ? Vector2::zero : velocity / s;
        // At a rate of 5, a velocity of (4.8, 6.4) has speed 8 and becomes (3, 4).
        lastDirection = unit * attackMoveSpeedRate;
        body->SetVelocity(lastDirection);
    } else if (engine::Mathf::Approximately(s, 0.0f)) {
        // A standing body has no direction to read, so it gets the last velocity again.
        body->SetVelocity(lastDirection);
    }
}

void EnemyAttackEvilStarWallBouns::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.contactCount < 1) return;
    const Vector2 v = collision.relativeVelocity;
    const Vector2 n = collision.contacts[0].normal;
    // Mirrors the velocity at the contact: (3, -4) against a normal of (0, 1) gives (3, 4).
    const Vector2 r = v - n * (2.0f * Vector2::Dot(v, n));
    const engine::Vector3 up3 = transform()->TransformDirection(engine::Vector3(0.0f, 1.0f, 0.0f));
    const Vector2 up(up3.x, up3.y);
    // A vector without length has no angle, so the rotation is left alone.
    if (r.magnitude() * up.magnitude() < 1e-15f) return;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    const float cosine = std::clamp(Vector2::Dot(r.normalized(), up.normalized()), -1.0f, 1.0f);
    const float between = std::acos(cosine) * engine::Mathf::Rad2Deg;
    // Either sign is a half turn about y, so a second collision undoes the mirroring of the first.
    const float halfTurn = between > 90.0f && between < 270.0f ? -180.0f : 180.0f;
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(0.0f, halfTurn, 0.0f));
}
