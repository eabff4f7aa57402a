#pragma once
// A breakable object on the map. Partial: the id, placement and the one break that attack objects
// use; its broken form, drop item and map record come with the field objects.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/field/IBreakableObject.h"

class BreakableObject : public engine::Behaviour, public IBreakableObject {
  public:
    // The object's collider; the first 2D collider of its object when none is named.
    engine::ObjectRef<engine::Collider2D> myCollider;

    engine::Vector3 GetWorldPosition() const override;
    engine::Vector3 GetLocalPosition() const override;
    std::uint16_t GetObjectUUID() const override { return objectUUID_; }
    float GetObjectScale() const override;
    // Activates or deactivates its object.
    void SetVisible(bool visible) override;
    bool IsBroken() const { return isBroken_; }

    // Breaks it once (later calls do nothing): its collider off, removed from the registry.
    void BreakObject();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::uint16_t objectUUID_ = 0;
    bool isBroken_ = false;
};
