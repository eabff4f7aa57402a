#pragma once
// A breakable field object as skills and their targets see it (found on a collider tagged
// "BreakableObject"). Partial: the members skills use; the field objects complete it.
#include <cstdint>

#include "engine/math/Vector3.h"

class IBreakableObject {
  public:
    virtual ~IBreakableObject() = default;
    virtual engine::Vector3 GetWorldPosition() const = 0;
    virtual engine::Vector3 GetLocalPosition() const = 0;
    // The 16-bit id of a registered object, never 0; 0 means none.
    virtual std::uint16_t GetObjectUUID() const = 0;
    virtual float GetObjectScale() const = 0;
    // Shows or hides the object on the field.
    virtual void SetVisible(bool visible) = 0;
};
