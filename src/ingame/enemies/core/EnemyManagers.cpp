/*
 * Registers each manager with ManagerHolder as it wakes, unless CheckInstance turns the object
 * down.
 */
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"

void EnemyManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}

void EnemyBulletManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}
