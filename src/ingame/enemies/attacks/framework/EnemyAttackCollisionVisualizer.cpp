/*
 * Holds the attack object through an ObjectRef, so the view yields none rather than a dangling
 * pointer afterwards.
 */
#include "ingame/enemies/attacks/framework/EnemyAttackCollisionVisualizer.h"

#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

EnemyAttackCollisionVisualizer::EnemyAttackCollisionVisualizer(EnemyAttackObject& enemyAttackObject)
    : enemyAttackObject(&enemyAttackObject) {}

EnemyAttackObject* EnemyAttackCollisionVisualizer::AttackObject() const {
    return enemyAttackObject.Get();
}
