/*
 * Takes one bullet through set-up, delayed placement, movement, release and reset, so that the
 * same object can be fired again. Setup stores the shot and raises isRequestInitializeBullet; the
 * next unpaused PooledBulletStep places the bullet and lowers the flag. ReleaseBullet hands it to
 * its pool, whose return callback calls ResetObject. The update job counts remainLifeTime down,
 * and the step here acts on it once it is zero.
 */
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletBase.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"

EnemyAttackPoolableBulletBase::EnemyAttackPoolableBulletBase() {
    isCanMove = true;
    scale = 1.0f;
    lifeTimeAutoUpdate = true;
}

// Only stores the placement, so a Start that runs between this call and the first step can hide
// the bullet without undoing its position or scale.
void EnemyAttackPoolableBulletBase::Setup(engine::Vector3 position, float shotAngle, EnemyObject* context,
                                          const AttackParam& param, bool autoLife, float scaleOverride) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, param, autoLife);
    shotPosition = position;
    initialScaleOverride = scaleOverride;
    isRequestInitializeBullet = true;
    gameObject()->SetActive(true);
}

void EnemyAttackPoolableBulletBase::OnInitializeBullet() {
    engine::Transform* placed = transform();
    placed->SetLocalPosition(shotPosition);
    placed->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    const float size = initialScaleOverride != 0.0f ? initialScaleOverride : scale;
    placed->SetLocalScale(engine::Vector3(size, size, size));
    // Replaces a value given by SetRemainLifeTime before the placement; one from
    // SetLifeTimeOverride survives, since that changes lifeTime too.
    remainLifeTime = lifeTime;
    EnableCollider(true);
}

void EnemyAttackPoolableBulletBase::ReleaseBullet() {
    // ResetObject deactivates the object, so a second release of the same shot ends here.
    if (!gameObject()->activeSelf()) return;
    if (bulletPool) bulletPool->ReturnBullet(this);
}

void EnemyAttackPoolableBulletBase::DestroyObject() {
    if (gameObject()->activeSelf()) ReleaseBullet();
    engine::Destroy(gameObject());
}

void EnemyAttackPoolableBulletBase::OnRequestDestroyObject() {
    ReleaseBullet();
}

void EnemyAttackPoolableBulletBase::ResetObject() {
    EnemyAttackSimpleBulletBaseObject::ResetObject();
    gameObject()->SetActive(false);
    EnableCollider(false);
    // Setup in this class clears neither spin nor goal, so without these resets the next shot
    // would inherit them.
    rotationSpeed = 0.0f;
    stopWhenGoalReached = false;
    shotPosition = engine::Vector3();
    isCanMove = true;
    remainLifeTime = 0.0f;
    goalPosition = engine::Vector3();
    // Drops a placement still pending when the bullet is returned before its first step.
    isRequestInitializeBullet = false;
    engine::Transform* placed = transform();
    placed->SetLocalPosition(engine::Vector3());
    placed->SetLocalScale(engine::Vector3());
    placed->SetLocalRotation(engine::Quaternion::identity);
}

// The flag, not the position, says that a goal exists, so the origin is a valid goal.
void EnemyAttackPoolableBulletBase::SetGoalPosition(engine::Vector3 goal) {
    goalPosition = goal;
    stopWhenGoalReached = true;
}

void EnemyAttackPoolableBulletBase::SetLifeTimeOverride(float lifetime) {
    lifeTime = lifetime;
    remainLifeTime = lifetime;
}

void EnemyAttackPoolableBulletBase::EnableCollider(bool isEnable) {
    if (bulletCollider) bulletCollider->SetEnabled(isEnable);
}

void EnemyAttackPoolableBulletBase::Start() {
    EnemyAttackSimpleBulletBaseObject::Start();
    bulletCollider = gameObject()->GetComponent<engine::Collider2D>();
    EnableCollider(false);
    transform()->SetLocalScale(engine::Vector3());
}

void EnemyAttackPoolableBulletBase::Update() {
    PooledBulletStep();
    EnemyAttackSimpleBulletBaseObject::Update();
}

void EnemyAttackPoolableBulletBase::PooledBulletStep() {
    if (IsReleased() || IsPause()) return;
    if (isRequestInitializeBullet) {
        OnInitializeBullet();
        isRequestInitializeBullet = false;
    }
    MoveProgress(GetEnemyDT());
    // The exact comparison works because the update job clamps a life that falls below zero to
    // 0.0f.
    if (lifeTimeAutoUpdate && remainLifeTime == 0.0f) ReleaseBullet();
}
