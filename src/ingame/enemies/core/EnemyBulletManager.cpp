#include "ingame/enemies/core/EnemyBulletManager.h"

void EnemyBulletManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}
