/*
 * Flies a lobbed shot while a warning marks where it will land. The base set-up comes first, since
 * the arc and the warning need the moveSpeed and angle it stores. Each MoveProgress step then
 * moves the shot, raises the picture and requests the end once the arc has landed.
 */
#include "ingame/enemies/attacks/lobbed/EnemyAttackParabolaBullet.h"

#include "engine/object/Transform.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"

void EnemyAttackParabolaBullet::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    arc.Bind(imageObject);
}

void EnemyAttackParabolaBullet::Setup(float shotAngle, float distance, float scaleOfExplosion,
                                      EnemyObject* Context, const KorvoMasterData::MasterEnemyAttack& master,
                                      bool autoLife, PositionCallback onDestroy) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, Context, master, autoLife, std::move(onDestroy), {});
    explosionScale = scaleOfExplosion;
    arc.Begin(distance, IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed));
    // The landing point is worked out from the current position, so the shot must stand at its
    // start before Setup. From (2, 0) with direction (1, 0) and arc length 5, the circle stands at
    // (7, 0).
    warning.Show(Position() + MathMisc::AngleToDirection(angle) * arc.Length(), explosionScale,
                 arc.TotalTimer());
}

EnemyAttackAreaCircle* EnemyAttackParabolaBullet::AreaCircle() const {
    return warning.Get();
}

void EnemyAttackParabolaBullet::MoveProgress(float dt) {
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
    if (arc.Landed(timer)) OnRequestDestroyObject();
}

// Every end of the shot takes its warning away.
void EnemyAttackParabolaBullet::OnRequestDestroyObject() {
    if (!IsReleased()) warning.Remove();
    EnemyAttackSimpleBulletBaseObject::OnRequestDestroyObject();
}

// Covers a shot that is destroyed without passing through OnRequestDestroyObject.
void EnemyAttackParabolaBullet::OnFinalize() {
    warning.Remove();
}
