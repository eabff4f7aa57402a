/*
 * Keeps a rush attack's hit area on its owner's body bone: placed in Setup, again in Start, then
 * after every base physics step while in use and not paused. Without an owner it stays where it
 * is.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtFlyingRushAttack.h"

#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyObject.h"

void EnemyAttackSnowMtFlyingRushAttack::Setup(EnemyObject* owner,
                                              const KorvoMasterData::MasterEnemyAttack& master,
                                              float rushAngle, int direction) {
    Setup(rushAngle, owner, master, false);
    rushDirection = direction;
    FollowOwner();
}

void EnemyAttackSnowMtFlyingRushAttack::Start() {
    EnemyAttackSimpleBulletBaseObject::Start();
    if (const EnemyObject* owner = Owner()) {
        // The size comes from the owner and not from the attack row, so the area fits the enemy's
        // scale.
        const float size = owner->GetEnemyScale();
        transform()->SetLocalScale(engine::Vector3(size, size, size));
    }
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    FollowOwner();
}

void EnemyAttackSnowMtFlyingRushAttack::FixedUpdate() {
    EnemyAttackSimpleBulletBaseObject::FixedUpdate();
    // Runs after the base step, so the bone's position overrides any movement made there.
    if (!IsReleased() && !IsPause()) FollowOwner();
}

void EnemyAttackSnowMtFlyingRushAttack::FollowOwner() {
    if (const EnemyObject* owner = Owner()) transform()->SetPosition(owner->BodyBoneWorldPosition());
}
