/*
 * Keeps a bomb explosion for its row's life instead of its animation's length, with a longer
 * collider time.
 */
#include "ingame/enemies/attacks/bombs/EnemyAttackLavaGolemRockCrash.h"

void EnemyAttackLavaGolemRockCrash::Setup(EnemyObject* owner,
                                          const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackBombExplosion::Setup(owner, master);
    lifeTimeAutoUpdate = true;
}

void EnemyAttackLavaGolemRockCrash::CommonUpdate() {
    if (IsReleased() || IsPause()) return;
    // Advances the timer that the life check below reads.
    CountDownCollider(colliderOffFrame);
    // Left alone it would stay until the area ends.
    if (timer > lifeTime) OnRequestDestroyObject();
}
