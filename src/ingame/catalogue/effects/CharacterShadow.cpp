/*
 * Places the shadow from its parent's world position and, late in the frame, undoes any turn
 * inherited from it. Position, alpha, scale and visibility change only when the owner asks. Awake
 * has to run first, since the other steps work on the transform it caches.
 */
#include "ingame/catalogue/effects/CharacterShadow.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"

void CharacterShadow::Awake() {
    cachedTransform_ = transform();
    parentTransform_ = cachedTransform_->parent();
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void CharacterShadow::Start() {
    cachedTransform_->SetLocalPosition(engine::Vector3::zero + baseShadowOffset);
    SyncShadowPosition();
}

void CharacterShadow::SyncShadowPosition() {
    const engine::Transform* parent = parentTransform_.Get();
    if (!parent) return;
    // The lift is taken off in world space, then the offset is added in the parent's local space.
    // With the parent at y 5, a jump offset of 2 and no base offset, the shadow lands at y 3.
    cachedTransform_->SetPosition(parent->position() - engine::Vector3(0.0f, shadowJumpOffset, 0.0f));
    cachedTransform_->SetLocalPosition(cachedTransform_->localPosition() + baseShadowOffset);
}

void CharacterShadow::LateUpdate() {
    // The dot of two equal unit quaternions is 1, so the rotation is written only after a
    // noticeable turn.
    if (engine::Quaternion::Dot(cachedTransform_->rotation(), engine::Quaternion::identity) <= 0.999999f)
        cachedTransform_->SetRotation(engine::Quaternion::identity);
}

void CharacterShadow::SetShadowAlpha(float alpha) {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    engine::Color color = renderer->color();
    color.a = alpha;
    renderer->SetColor(color);
}

void CharacterShadow::SetShadowScale(engine::Vector3 scale) {
    cachedTransform_->SetLocalScale(scale);
}

void CharacterShadow::VisibleShadow(bool isVisible) {
    gameObject()->SetActive(isVisible);
}

bool CharacterShadow::IsVisibleShadow() const {
    return gameObject()->activeSelf();
}
