#include "ingame/enemies/attacks/lobbed/EnemyAttackParabolaBullet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyLending.h"

namespace {
constexpr auto kAreaCircle = IngameManagerDefs::LoadedObjects::EnemyAttackAreaCircle;
}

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
    ShowAreaCircle();
}

// The warning is one of the loaded-object pools' markers (LendOrInstantiate serves only attack
// pools and would make a new one per shot).
void EnemyAttackParabolaBullet::ShowAreaCircle() {
    RemoveAreaCircle();
    engine::GameObject* lent = EnemyLending::Lend(kAreaCircle);
    if (!lent) return;
    auto* circle = lent->GetComponent<EnemyAttackAreaCircle>();
    if (!circle) {
        EnemyLending::Return(kAreaCircle, lent);
        return;
    }
    engine::Transform* placed = lent->transform();
    placed->SetParent(nullptr, true);
    placed->SetPosition(Position() + MathMisc::AngleToDirection(angle) * arc.Length());
    placed->SetRotation(engine::Quaternion::identity);
    placed->SetLocalScale(engine::Vector3::one);
    circle->Setup(explosionScale * 0.5f, 0.0f, 360.0f, arc.TotalTimer());
    areaCircle = circle;
}

EnemyAttackAreaCircle* EnemyAttackParabolaBullet::AreaCircle() const {
    return areaCircle.Get();
}

// The ref is cleared before the circle goes back: the pool renews only its game object's handle.
void EnemyAttackParabolaBullet::RemoveAreaCircle() {
    EnemyAttackAreaCircle* circle = areaCircle.Get();
    areaCircle = {};
    if (circle) EnemyLending::Return(kAreaCircle, circle->gameObject());
}

void EnemyAttackParabolaBullet::MoveProgress(float dt) {
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
    if (arc.Landed(timer)) OnRequestDestroyObject();
}

// Every end of the shot takes its warning away.
void EnemyAttackParabolaBullet::OnRequestDestroyObject() {
    if (!IsReleased()) RemoveAreaCircle();
    EnemyAttackSimpleBulletBaseObject::OnRequestDestroyObject();
}

void EnemyAttackParabolaBullet::OnFinalize() {
    RemoveAreaCircle();
}
