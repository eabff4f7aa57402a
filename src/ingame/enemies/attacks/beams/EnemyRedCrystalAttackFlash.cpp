/*
 * Starts its own timed removal as soon as it starts.
 */
#include "ingame/enemies/attacks/beams/EnemyRedCrystalAttackFlash.h"

void EnemyRedCrystalAttackFlash::Start() {
    ActionObject::Start();
    DestroyByFrameTime(kLifeFrames).Forget();
}
