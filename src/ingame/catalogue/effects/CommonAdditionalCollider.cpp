/*
 * Finds the collider and the top-most ancestor once in Awake, then passes each trigger contact to
 * the callback of its phase. A contact is dropped while the collider reference is empty or that
 * callback is unset, so contacts before Setup do nothing.
 */
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

void CommonAdditionalCollider::Awake() {
    if (!collider2d) collider2d = gameObject()->GetComponent<engine::Collider2D>();
    if (!collider2d)
        engine::Debug::LogWarning("[CommonAdditionalCollider] \"" + gameObject()->name() +
                                  "\" has no 2D collider; its extra hit area stays inert.");
    // The root is settled here; moving the object under another parent later does not update it.
    rootTransform_ = transform();
    while (engine::Transform* parent = rootTransform_->parent())
        rootTransform_ = parent;
}

void CommonAdditionalCollider::Setup(HitCallback onHitEnter, HitCallback onHitStay, HitCallback onHitExit) {
    onHitEnter_ = std::move(onHitEnter);
    onHitStay_ = std::move(onHitStay);
    onHitExit_ = std::move(onHitExit);
}

void CommonAdditionalCollider::EnableCollider(bool isEnable) {
    engine::Collider2D* collider = collider2d.Get();
    // Comparing first keeps repeated calls with the same value from writing to the physics
    // component.
    if (collider && collider->enabled() != isEnable) collider->SetEnabled(isEnable);
}

bool CommonAdditionalCollider::IsEnableCollider() const {
    const engine::Collider2D* collider = collider2d.Get();
    return collider && collider->enabled();
}

void CommonAdditionalCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (collider2d && onHitEnter_) onHitEnter_(other);
}

void CommonAdditionalCollider::OnTriggerStay2D(engine::Collider2D& other) {
    if (collider2d && onHitStay_) onHitStay_(other);
}

void CommonAdditionalCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (collider2d && onHitExit_) onHitExit_(other);
}
