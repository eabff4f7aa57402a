/*
 * Builds a fan-shaped bullet on the base's row set-up with its life running: the template's
 * generator makes the collider, and the object then turns to its angle.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtTimeStopAttack.h"

#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"

void EnemyAttackSnowMtTimeStopAttack::Setup(float angle, EnemyObject* context,
                                            const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackSimpleBulletBaseObject::Setup(angle, context, master, true);
    if (colliderGenerator) collider = colliderGenerator->GenerateFanShapeCollider(FanAngle);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}
