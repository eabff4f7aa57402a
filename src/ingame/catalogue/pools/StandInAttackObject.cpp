/*
 * Supplies the placeholder attack object's release step and its access to the scene object, and
 * registers the class under its type name.
 */
#include "ingame/catalogue/pools/StandInAttackObject.h"

#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

void StandInAttackObject::Release() {
    cancel_.Cancel();
    // A cancelled source stays cancelled, so the next use needs a new one.
    cancel_ = engine::CancellationTokenSource();
    released_ = true;
}

engine::Transform* StandInAttackObject::MyTransform() const {
    return transform();
}

engine::GameObject* StandInAttackObject::MyGameObject() const {
    return gameObject();
}

void RegisterCatalogueStandIns(engine::ComponentRegistry& registry) {
    registry.Register<StandInAttackObject>(StandInAttackObject::kTypeName);
}
