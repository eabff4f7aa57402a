/*
 * Runs a shot in two stages kept apart by isPossibleMove: a wait in which only the picture moves,
 * then the roll in which the object itself moves. SetupRolling puts both stages back to their
 * start, and MoveProgress carries the shot through them. Contacts come in by three ways: the
 * shot's own trigger, the damage collider's callback and the solid wall collision. The first two
 * share OnTriggerCommon2D, while a wall goes straight to OnRequestDestroyObject.
 */
#include "ingame/enemies/attacks/rolling/EnemyAttackRollingBulletBase.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/enemies/core/EnemyLending.h"

namespace {
constexpr float kFramesPerSecond = 60.0f;
}  // namespace

void EnemyAttackRollingBulletBase::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    // Off from the beginning, so neither collider can touch anything before the roll has switched
    // them on.
    EnableColllider(false);
}

void EnemyAttackRollingBulletBase::Start() {
    EnemyAttackSimpleBulletBaseObject::Start();
    SetImageOffset(ArrivalDistance);
}

void EnemyAttackRollingBulletBase::SetupRolling(float waitFrames,
                                                IngameManagerDefs::LoadedObjects breakEffect,
                                                float lifeFrames, EnemyObject* context,
                                                const KorvoMasterData::MasterEnemyAttack& master,
                                                int shakePower, bool autoLife, PositionCallback onDestroy) {
    Setup(travelAngle, context, master, autoLife, std::move(onDestroy), {});
    // Written after the base set-up, so the caller's life is the value that stands.
    lifeTime = lifeFrames;
    waitTime = waitFrames;
    breakEffectObject = breakEffect;
    cameraShakePower = shakePower;
    isPossibleMove = false;
    elapsedFrameSinceStartMove = 0.0f;
    // An object set up again may still have its colliders on and its picture at 0 from the last
    // roll, so both go back to the waiting state.
    EnableColllider(false);
    SetImageOffset(ArrivalDistance);
    if (CommonAdditionalCollider* damage = damageHitCollider.Get())
        damage->Setup([this](engine::Collider2D& other) { OnHitCollider(other); }, {}, {});
}

void EnemyAttackRollingBulletBase::SetImageOffset(float distance) {
    // Only the picture's local position changes; the shot's own transform stays on the landing
    // spot during the wait. With axis (0, 1, 0) and distance 10 the picture sits at (0, 10, 0).
    if (engine::GameObject* image = imageObject.Get())
        image->transform()->SetLocalPosition(arrivalAxis * distance);
}

void EnemyAttackRollingBulletBase::EnableColllider(bool isEnable) {
    if (CommonAdditionalCollider* damage = damageHitCollider.Get()) damage->EnableCollider(isEnable);
    if (engine::Collider2D* wall = wallHitCollider.Get()) wall->SetEnabled(isEnable);
}

void EnemyAttackRollingBulletBase::MoveProgress(float dt) {
    if (!isPossibleMove) {
        // The share of the wait still left. With waitTime 40 and timer 10, k is 0.75 and the
        // picture is 7.5 units out; at timer 40 it is 0 and the shot lands. A waitTime of 0 or
        // less lands on the first step, without a division by zero.
        const float k = waitTime > 0.0f ? 1.0f - timer / waitTime : 0.0f;
        SetImageOffset(k * ArrivalDistance);
        if (k > 0.0f) return;
        // Reached once per use, because isPossibleMove then skips this block. The landing step
        // does not return, so it already rolls by its dt.
        EnemyLending::ShakeMainCamera(cameraShakePower);
        isPossibleMove = true;
        SetImageOffset(0.0f);
    }
    elapsedFrameSinceStartMove += dt;
    // The comparison is strict: with dt 1 the colliders come on at step 61. Later steps repeat the
    // call with the same value.
    if (elapsedFrameSinceStartMove > EnableWallHitStartDelay) EnableColllider(true);
    const float step = moveSpeed / kFramesPerSecond * dt;
    const engine::Vector3 travel =
        engine::Quaternion::Euler(0.0f, 0.0f, angle) * engine::Vector3(step, 0.0f, 0.0f);
    transform()->SetPosition(transform()->position() + travel);
}

void EnemyAttackRollingBulletBase::OnTriggerEnter2D(engine::Collider2D& other) {
    // Walls are left to the solid collider, so the trigger cannot end the shot on one while the
    // wall collider is still off.
    if (!other.gameObject()->CompareTag("Wall")) OnTriggerCommon2D(other);
}

void EnemyAttackRollingBulletBase::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Wall")) OnTriggerCommon2D(other);
}

void EnemyAttackRollingBulletBase::OnHitCollider(engine::Collider2D& other) {
    OnTriggerCommon2D(other);
}

void EnemyAttackRollingBulletBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider && collision.collider->gameObject()->CompareTag("Wall")) OnRequestDestroyObject();
}

void EnemyAttackRollingBulletBase::GenerateBreakeEffect() {
    if (breakEffectObject == IngameManagerDefs::LoadedObjects::None) return;
    EnemyLending::LendAt(breakEffectObject, transform()->position(), transform()->localScale());
}

void EnemyAttackRollingBulletBase::OnRequestDestroyObject() {
    // Keeps the break effect to one per use when several contacts ask for the end. The effect
    // reads the transform, so it is lent before the base ends the shot.
    if (IsReleased()) return;
    isPossibleMove = false;
    GenerateBreakeEffect();
    EnemyAttackSimpleBulletBaseObject::OnRequestDestroyObject();
}
