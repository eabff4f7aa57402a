/*
 * Sorts enemy damage kinds by plain comparison; a kind may fall into several groups, as Shot does
 * in the last two.
 */
#include "ingame/core/Damage.h"

bool Damage::IsActionEnemyDamage(Enemy type) {
    return type != Enemy::Direct && type != Enemy::Shot && type != Enemy::Flames;
}

bool Damage::IsEnemyHitStopDamage(Enemy type) {
    return type == Enemy::Direct || type == Enemy::Shot || type == Enemy::HitStop;
}

bool Damage::IsRPCGatherableType(Enemy type) {
    return type == Enemy::None || type == Enemy::Direct || type == Enemy::Shot;
}
