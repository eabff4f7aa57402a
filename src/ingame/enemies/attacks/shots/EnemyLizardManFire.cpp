/*
 * Hands the whole set-up to the simple bullet, then gives the particles the negated shot angle as
 * start rotation, so 90 becomes -90; without an effect only the set-up runs.
 */
#include "ingame/enemies/attacks/shots/EnemyLizardManFire.h"

#include "engine/render/ParticleSystem.h"

void EnemyLizardManFire::Setup(float shotAngle, EnemyObject* owner,
                               const KorvoMasterData::MasterEnemyAttack& master, bool autoLife,
                               PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, autoLife, std::move(onDestroy),
                                             std::move(onHitWall));
    if (effect) effect->main.startRotation = -shotAngle;
}
