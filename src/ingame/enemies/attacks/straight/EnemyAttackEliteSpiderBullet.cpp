/*
 * Sorts contacts by the player hurt box tag: entering does nothing, staying erases the bullet, and
 * other contacts go to the straight bullet.
 */
#include "ingame/enemies/attacks/straight/EnemyAttackEliteSpiderBullet.h"

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackEliteSpiderBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    EnemyAttackStraightBullet::OnTriggerEnter2D(other);
}

void EnemyAttackEliteSpiderBullet::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) {
        // Stay contacts repeat, so the release check keeps a second one from erasing again.
        if (!IsReleased()) EraseBullet();
        return;
    }
    EnemyAttackStraightBullet::OnTriggerStay2D(other);
}
