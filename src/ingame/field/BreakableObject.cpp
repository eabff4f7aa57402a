#include "ingame/field/BreakableObject.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/field/BreakableObjectManager.h"

void BreakableObject::Awake() {
    if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider2D>();
    if (BreakableObjectManager* manager = BreakableObjectManager::Instance())
        objectUUID_ = manager->AddBreakableObject(*this);
}

void BreakableObject::OnDestroy() {
    if (isBroken_ || objectUUID_ == 0) return;
    if (BreakableObjectManager* manager = BreakableObjectManager::Instance())
        manager->RemoveBreakableObject(objectUUID_);
}

engine::Vector3 BreakableObject::GetWorldPosition() const {
    return transform()->position();
}

engine::Vector3 BreakableObject::GetLocalPosition() const {
    return transform()->localPosition();
}

float BreakableObject::GetObjectScale() const {
    return transform()->localScale().x;
}

void BreakableObject::BreakObject() {
    if (isBroken_) return;
    isBroken_ = true;
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(false);
    if (BreakableObjectManager* manager = BreakableObjectManager::Instance())
        manager->RemoveBreakableObject(objectUUID_);
}

void BreakableObject::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}
