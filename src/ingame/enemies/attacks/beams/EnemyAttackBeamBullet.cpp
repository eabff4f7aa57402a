/*
 * Keeps a beam segment's angle and size from set-up until the next fixed step, which applies them
 * once; another set-up arms that step again. Later steps leave the transform alone, so a length
 * driven from outside is not overwritten.
 */
#include "ingame/enemies/attacks/beams/EnemyAttackBeamBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

void EnemyAttackBeamBullet::Setup(float shotAngle, engine::Vector2 scaleOfBeam, EnemyObject* context,
                                  const KorvoMasterData::MasterEnemyAttack& master, bool autoLife,
                                  PositionCallback onDestroy) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, autoLife, std::move(onDestroy), {});
    beamScale = scaleOfBeam;
    isInitialized = true;
    isAlreadyStartUpdate = false;
}

void EnemyAttackBeamBullet::FixedUpdate() {
    if (!isInitialized || isAlreadyStartUpdate || IsReleased()) return;
    isAlreadyStartUpdate = true;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    transform()->SetLocalScale(engine::Vector3(beamScale.x, beamScale.y, 0.0f));
}
