#include "ingame/enemies/attacks/lobbed/EnemyAttackParabolaBullet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"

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

void EnemyAttackParabolaBullet::ShowAreaCircle() {
    RemoveAreaCircle();
    IngameManagerBase* manager = IngameManagerBase::Instance();
    ObjectPools* pools = manager ? manager->Pool() : nullptr;
    if (!pools) return;
    engine::GameObject* lent = pools->GetObject(kAreaCircle);
    auto* circle = lent ? lent->GetComponent<EnemyAttackAreaCircle>() : nullptr;
    if (!circle) {
        manager->ReleasePoolObject(kAreaCircle, lent);
        return;
    }
    engine::Transform* placed = lent->transform();
    placed->SetParent(nullptr, true);
    placed->SetPosition(Position() + MathMisc::AngleToDirection(angle) * arc.Length());
    placed->SetRotation(engine::Quaternion::identity);
    placed->SetLocalScale(engine::Vector3::one);
    circle->Setup(explosionScale * 0.5f, 0.0f, 360.0f, arc.TotalTimer());
    areaCircle = engine::ObjectRef<engine::GameObject>(lent);
}

EnemyAttackAreaCircle* EnemyAttackParabolaBullet::AreaCircle() const {
    engine::GameObject* circle = areaCircle.Get();
    return circle ? circle->GetComponent<EnemyAttackAreaCircle>() : nullptr;
}

void EnemyAttackParabolaBullet::RemoveAreaCircle() {
    engine::GameObject* circle = areaCircle.Get();
    areaCircle = {};
    if (!circle) return;
    if (IngameManagerBase* manager = IngameManagerBase::Instance())
        manager->ReleasePoolObject(kAreaCircle, circle);
    else
        engine::Destroy(circle);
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
