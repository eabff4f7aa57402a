#pragma once
// The scene's registry of breakable objects by 16-bit id (never 0). Partial: the registry and the
// queries skills use; the map's range and the broken-state records come with the field objects.
// Fills its ManagerHolder slot in its Awake. Main thread only.
#include <cstdint>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/core/ManagerHolder.h"

class IBreakableObject;

class BreakableObjectManager : public SingletonScenode<BreakableObjectManager> {
  public:
    // The object's new id: the next after the last one issued, 1 after 65535, skipping ids in use;
    // 0 when all are taken.
    std::uint16_t AddBreakableObject(IBreakableObject& object);
    void RemoveBreakableObject(std::uint16_t objectUUID);

    int GetBreakableObjectCount() const { return static_cast<int>(entries_.size()); }
    // None when no object has the id.
    IBreakableObject* GetBreakableObject(std::uint16_t objectUUID) const;
    // Nearest by x-y distance; none when there is none.
    IBreakableObject* GetMostNearObject(engine::Vector3 centerPosition) const;
    // The objects whose x-y distance is at most the radius, in registry order.
    std::vector<IBreakableObject*> GetObjectInRange(engine::Vector3 centerPosition, float limitRadius) const;
    std::vector<engine::Vector3> GetObjectPositionInRange(engine::Vector3 centerPosition,
                                                          float limitRadius) const;
    // Every id, or with requireInsideMapOnly those whose world position lies in the available
    // range (lower bounds in, upper bounds out).
    std::vector<std::uint16_t> GetBreakableObjectUUIDs(bool requireInsideMapOnly) const;
    // Shows or hides every registered object.
    void SetVisibleAllObjects(bool visible);
    // The available x and y ranges of the map.
    void SetAvailableRange(engine::Vector2 xRange, engine::Vector2 yRange);

  protected:
    void Awake() override;

  private:
    struct Entry {
        std::uint16_t id;
        IBreakableObject* object;
    };
    std::vector<Entry> entries_;
    std::uint16_t lastId_ = 0;
    engine::Vector2 xAixsAvailableRange;
    engine::Vector2 yAixsAvailableRange;
};

template <>
struct ManagerSlot<BreakableObjectManager> {
    static constexpr ManagerId id = ManagerId::BreakableObjectManager;
};
