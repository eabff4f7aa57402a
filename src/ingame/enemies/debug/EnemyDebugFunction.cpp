/*
 * Decides once, at construction, whether the enemy also counts as a middle boss, so
 * SpineMiddleBoss does not follow a later change of its kind; both getters just resolve their
 * stored reference.
 */
#include "ingame/enemies/debug/EnemyDebugFunction.h"

#include "ingame/enemies/core/EnemyObject.h"

EnemyDebugFunction::EnemyDebugFunction(EnemyObject& enemyObject)
    : enemyObject(&enemyObject),
      spineMiddleBossObject(enemyObject.GetIsBossKind() && enemyObject.IsMiddleBoss() ? &enemyObject
                                                                                      : nullptr) {}

EnemyObject* EnemyDebugFunction::Enemy() const {
    return enemyObject.Get();
}

EnemyObject* EnemyDebugFunction::SpineMiddleBoss() const {
    return spineMiddleBossObject.Get();
}
