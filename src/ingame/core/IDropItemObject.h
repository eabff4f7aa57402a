#pragma once
// A drop item lying on a map as the drop-item registry keeps it, and the registry as the items
// reach it: the field library's DropItemObjecctManager implements IDropItemRegistry and is found
// in the holder's DropItemObjecctManager slot (ManagerHolder::GetAs).
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class IDropItemObject {
  public:
    virtual ~IDropItemObject() = default;
    // Frame units since the item was set up, pauses excluded.
    virtual float GetElapsedFrame() const = 0;
    virtual engine::Vector3 GetWorldPosition() const = 0;
    // A player has claimed the item.
    virtual bool HasOwnerPlayer() const = 0;
    // The x and y of the item's local position.
    virtual engine::Vector2 GetLocalPosition() const = 0;
    // The item's scene object no longer exists.
    virtual bool IsDestroyed() const = 0;
    // The experience the item carries (0 for items that carry none).
    virtual int GetExp() const { return 0; }
};

class IDropItemRegistry {
  public:
    enum class Kind : int {
        None = 0,
        HealItem = 1,
        TapItem = 2,
        ExpItem = 3,
        SkillRouletteBox = 4,
        TapItemBox = 5,
        ExpMagnetItem = 6,
    };

    virtual ~IDropItemRegistry() = default;
    // Registers an item and answers its id; 0 for a kind the registry does not keep.
    virtual std::uint16_t AddDropItemObject(Kind kind, IDropItemObject& item) = 0;
    virtual void RemoveDropItemObject(Kind kind, std::uint16_t id) = 0;
};
