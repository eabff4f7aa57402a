/*
 * Sets up a shot whose movement is left to the physics body, with a VelocityKeeper correcting its
 * speed as it goes. Setup builds a new keeper for each use, launches the body and starts the life
 * timer; MoveProgress then drives the keeper and reads the flight angle back from the body.
 * Pausing, resuming and resetting go through the same keeper, so without a body there is none and
 * these steps do nothing. Player hits arrive through the damage collider, wall hits through the
 * body's own collision.
 */
#include "ingame/enemies/attacks/straight/EnemyAttackWallBoundableBullet.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"

namespace {

// The walkable ground of the owner's map; none without an owner on a map.
const MapAnalyzer* WalkableMapOf(const EnemyObject* owner) {
    const IEnemyMapHost* map = owner ? owner->MapHost() : nullptr;
    return map ? map->GetMapAnalyzer() : nullptr;
}

}  // namespace

EnemyAttackWallBoundableBullet::EnemyAttackWallBoundableBullet() = default;
EnemyAttackWallBoundableBullet::~EnemyAttackWallBoundableBullet() = default;

void EnemyAttackWallBoundableBullet::Setup(float shotAngle, EnemyObject* context,
                                           const KorvoMasterData::MasterEnemyAttack& master, bool autoLife,
                                           PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, autoLife, std::move(onDestroy),
                                             std::move(onHitWall));
    // The same handler serves entering and staying, so a player who remains inside the ball is
    // reported again; leaving needs no handling.
    if (CommonAdditionalCollider* damage = damageCollider.Get()) {
        auto forward = [this](engine::Collider2D& other) { OnHitTrigger(other); };
        damage->Setup(forward, forward, {});
    }
    // A pooled ball may still hold the keeper of its last use, which has to go before the body is
    // launched again.
    velocityKeeper.reset();
    if (engine::Rigidbody2D* body = Rig()) {
        const MapAnalyzer* walkable = WalkableMapOf(Owner());
        // The keeper's callback holds a reference that turns null with the ball, so a late call
        // finds nothing to destroy instead of a dangling pointer.
        engine::ObjectRef<EnemyAttackWallBoundableBullet> self(this);
        velocityKeeper = std::make_unique<VelocityKeeper>(
            *body, scale, walkable != nullptr,
            [self] {
                if (EnemyAttackWallBoundableBullet* ball = self.Get()) ball->OnRequestDestroyObject();
            },
            walkable);
        body->SetSharedMaterial(engine::PhysicsMaterial2D{0.0f, master.VersatileRate2()});
        velocityKeeper->ApplyVelocity(angle, moveSpeed);
    }
    // The life is counted here whatever autoLife says, using the lifeTime the base set-up has just
    // filled in; it must therefore stay after that call.
    EndAtLifeAsync(lifeTime, UseToken()).Forget();
}

engine::Task<void> EnemyAttackWallBoundableBullet::EndAtLifeAsync(float lifeFrame,
                                                                  engine::CancellationToken token) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, token);
    // The life's end is no destroy: the callback is not run.
    onDestroyCallback = nullptr;
    OnRequestDestroyObject();
}

void EnemyAttackWallBoundableBullet::OnHitTrigger(engine::Collider2D& collider) {
    OnTriggerCommon2D(collider);
}

// Corrects the speed first and reads the velocity afterwards, so the angle matches the corrected
// flight. A body at rest has no direction, and the last angle is kept.
void EnemyAttackWallBoundableBullet::MoveProgress(float dt) {
    if (!velocityKeeper) return;
    velocityKeeper->KeepVelocity(dt);
    const engine::Rigidbody2D* body = Rig();
    if (!body) return;
    const engine::Vector2 velocity = body->velocity();
    if (!engine::Mathf::Approximately(velocity.sqrMagnitude(), 0.0f))
        angle = MathMisc::CalcAngle(engine::Vector3(velocity.x, velocity.y, 0.0f));
}

void EnemyAttackWallBoundableBullet::PauseIn() {
    if (velocityKeeper && !IsReleased()) velocityKeeper->Pause();
}

void EnemyAttackWallBoundableBullet::PauseOut() {
    if (velocityKeeper && !IsReleased()) velocityKeeper->Resume();
}

void EnemyAttackWallBoundableBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsReleased() || !onHitWallCallback || !collision.collider) return;
    // The callback gets the position of the wall's transform, not the point of contact.
    onHitWallCallback(collision.collider->transform()->position());
}

void EnemyAttackWallBoundableBullet::ResetObject() {
    EnemyAttackSimpleBulletBaseObject::ResetObject();
    velocityKeeper.reset();
    if (engine::Rigidbody2D* body = Rig()) body->SetVelocity(engine::Vector2::zero);
}
