#pragma once
// The shadow under a character: a child of the character (its parent when made) that stands at
// the character's position lowered by the character's lift and moved by its offset, never turns
// with its character, and fades, scales and hides on request.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"

class CharacterShadow : public engine::Behaviour {
  public:
    // The shadow sprite; the object's own renderer when the template names none.
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;
    engine::Vector3 baseShadowOffset;
    float shadowJumpOffset = 0.0f;

    void Setup(engine::Vector3 offset) { baseShadowOffset = offset; }
    engine::Transform* GetShadowTransform() const { return cachedTransform_; }
    // The owner calls SyncShadowPosition afterwards.
    void SetShadowJumpOffset(float value) { shadowJumpOffset = value; }
    // Nothing once the character has gone.
    void SyncShadowPosition();
    // Keeps the sprite's red, green and blue.
    void SetShadowAlpha(float alpha);
    void SetShadowScale(engine::Vector3 scale);
    void VisibleShadow(bool isVisible);
    bool IsVisibleShadow() const;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Transform* cachedTransform_ = nullptr;
    engine::ObjectRef<engine::Transform> parentTransform_;
};
