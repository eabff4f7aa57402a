#include "ingame/enemies/core/EnemyObject.h"

void EnemyObject::KillWithoutCount() {
    if (isDead) return;
    Hp = 0;
    isDead = true;
    DamageAngle = 0.0f;
}
