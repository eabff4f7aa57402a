#pragma once
// A pickable item on the field (a drop item, an experience piece, a skill roulette box, a tap item
// box), as the drop-item registry sees it. An item registers itself when it appears and removes
// itself before its object goes.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class IDropItemObject {
  public:
    virtual ~IDropItemObject() = default;
    // Frames (60 Hz units) since the item appeared, the action pause not counted.
    virtual float GetElapsedFrame() const = 0;
    virtual engine::Vector3 GetWorldPosition() const = 0;
    // An owner has been decided.
    virtual bool HasOwnerPlayer() const = 0;
    // (x, y) relative to the item's parent.
    virtual engine::Vector2 GetLocalPosition() const = 0;
    // The item's scene object no longer exists.
    virtual bool IsDestroyed() const = 0;
};
