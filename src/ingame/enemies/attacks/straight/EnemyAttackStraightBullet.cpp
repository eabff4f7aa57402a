/*
 * Flies a shot along its angle, reading moveSpeed per frame or per second according to progress.
 * The object itself faces the flight, while the optional spin turns only the child
 * offsetTransform.
 */
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"

void EnemyAttackStraightBullet::Setup(Progress progressKind, float shotAngle, EnemyObject* owner,
                                      const KorvoMasterData::MasterEnemyAttack& master,
                                      PositionCallback onDestroy, float rotation) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, true, {}, {});
    // The base was given empty callbacks, so the destroy callback is stored after its set-up.
    onDestroyCallback = std::move(onDestroy);
    progress = progressKind;
    rotationDegreePerFrame = rotation;
}

void EnemyAttackStraightBullet::MoveProgress(float dt) {
    // Stays 0 if progress is neither kind: the shot then turns and spins in place.
    float distance = 0.0f;
    if (progress == Progress::FrameBase)
        distance = moveSpeed * dt;
    else if (progress == Progress::UnitPerSec)
        distance = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * distance);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle + FacingOffset()));
    UpdateRotation(dt);
}

void EnemyAttackStraightBullet::UpdateRotation(float deltaTime) {
    // Only a positive rate spins; zero or a negative rate leaves the child as it is.
    if (rotationDegreePerFrame <= 0.0f || !offsetTransform) return;
    const float current = offsetTransform->localEulerAngles().z;
    // Wrapped into 0 up to 360 before the step is added: -30 becomes 330, and a rate of 10 over
    // one frame gives 340.
    const float positive = current - std::floor(current / 360.0f) * 360.0f;
    offsetTransform->SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, positive + rotationDegreePerFrame * deltaTime));
}
