/*
 * Scales the action clock by the enemy manager's factor, read anew at each call.
 */
#include "ingame/enemies/core/EnemyActionObject.h"

#include "ingame/enemies/core/EnemyManager.h"

float EnemyActionObject::GetEnemyDT() {
    const EnemyManager* manager = EnemyManager::Instance();
    return GetActionDT() * (manager ? manager->EnemyFixedActionDT() : 0.0f);
}
