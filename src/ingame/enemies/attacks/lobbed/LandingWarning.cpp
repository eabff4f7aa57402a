#include "ingame/enemies/attacks/lobbed/LandingWarning.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/core/EnemyLending.h"

namespace {
constexpr auto kAreaCircle = IngameManagerDefs::LoadedObjects::EnemyAttackAreaCircle;
}

// The warning is one of the loaded-object pools' markers (LendOrInstantiate serves only attack
// pools and would make a new one per shot).
void LandingWarning::Show(engine::Vector3 landingPoint, float diameter, float timeLimit) {
    Remove();
    engine::GameObject* lent = EnemyLending::Lend(kAreaCircle);
    if (!lent) return;
    auto* circle = lent->GetComponent<EnemyAttackAreaCircle>();
    if (!circle) {
        EnemyLending::Return(kAreaCircle, lent);
        return;
    }
    engine::Transform* placed = lent->transform();
    placed->SetParent(nullptr, true);
    placed->SetPosition(landingPoint);
    placed->SetRotation(engine::Quaternion::identity);
    placed->SetLocalScale(engine::Vector3::one);
    circle->Setup(diameter * 0.5f, 0.0f, 360.0f, timeLimit);
    areaCircle = circle;
}

// The ref is cleared before the circle goes back: the pool renews only its game object's handle.
void LandingWarning::Remove() {
    EnemyAttackAreaCircle* circle = areaCircle.Get();
    areaCircle = {};
    if (circle) EnemyLending::Return(kAreaCircle, circle->gameObject());
}

EnemyAttackAreaCircle* LandingWarning::Get() const {
    return areaCircle.Get();
}
