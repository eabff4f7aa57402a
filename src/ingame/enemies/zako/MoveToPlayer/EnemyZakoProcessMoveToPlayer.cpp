/*
 * Hands each update to the chase inherited from the base class.
 */
#include "ingame/enemies/zako/MoveToPlayer/EnemyZakoProcessMoveToPlayer.h"

void EnemyZakoProcessMoveToPlayer::Update() {
    ChaseTarget();
}
