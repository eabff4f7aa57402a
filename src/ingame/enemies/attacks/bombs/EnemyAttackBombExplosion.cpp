/*
 * Runs a bomb blast whose collider is cut off after a few frames while its picture plays on to the
 * end. The long set-up switches the collider on and rewinds the animation; CommonUpdate then
 * counts the collider down and erases the blast once the animation is over. The flag and the
 * collider component are switched together, and the count runs on the enemy clock.
 */
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/enemies/core/EnemyLending.h"

void EnemyAttackBombExplosion::Setup(EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackSimpleBulletBaseObject::Setup(0.0f, owner, master, false, {}, {});
}

void EnemyAttackBombExplosion::Setup(float shotAngle, int power, float npcRate, float autoPlayingNpcRate,
                                     float speed, float life, ElementDefs::Type element, WallAction wall,
                                     bool penetrationFlg, InGameBuffDefs::Kind buff, float sizeRate,
                                     int eraseSetting, bool barrier, std::optional<float> mutekiFrame,
                                     bool autoLife, PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(
        shotAngle, power, npcRate, autoPlayingNpcRate, speed, life, element, wall, penetrationFlg, buff,
        sizeRate, eraseSetting, barrier, mutekiFrame, autoLife, std::move(onDestroy), std::move(onHitWall));
    EnemyLending::ShakeMainCamera(0.15f, 0.01f, 0.8f);
    enableCollider = true;
    if (myCollider) myCollider->SetEnabled(true);
    // Rewinds the current state of layer 0. A reused blast would otherwise still stand at a
    // normalized time of 1 or more, and CommonUpdate would erase it at its first update.
    if (bombAnimator) bombAnimator->Play(bombAnimator->GetCurrentAnimatorStateInfo(0).name, 0, 0.0f);
}

bool EnemyAttackBombExplosion::ColliderEnabled() const {
    // Without a collider component the flag alone decides.
    return enableCollider && (!myCollider || myCollider->enabled());
}

void EnemyAttackBombExplosion::CountDownCollider(float colliderOffFrame) {
    timer += GetEnemyDT();
    // The limit itself still hurts: with 10 frames and steps of 1, the collider goes off when the
    // timer reaches 11.
    if (timer <= colliderOffFrame || !enableCollider) return;
    enableCollider = false;
    if (myCollider) myCollider->SetEnabled(false);
}

void EnemyAttackBombExplosion::CommonUpdate() {
    if (IsReleased() || IsPause()) return;
    CountDownCollider(ColliderFrames);
    // With no animator there is nothing to wait for, so the blast goes at its first unpaused
    // update.
    if (!bombAnimator || bombAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) EraseBullet();
}
