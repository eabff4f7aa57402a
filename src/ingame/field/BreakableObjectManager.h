#pragma once
// The scene's registry of breakable objects by 16-bit id (never 0): the breakables that are active
// on the field, the queries skills use (lists in registry order; dx and dy are the centre minus the
// object's world position) and the map's available range, set at each map start. Each break is
// told to the observers of Broken. Fills its ManagerHolder slot in its Awake. Main thread only.
#include <cstdint>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/task/Subject.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/field/BreakableObject.h"

class IBreakableObject;

class BreakableObjectManager : public SingletonScenode<BreakableObjectManager> {
  public:
    // Empties the registry and takes the range of a starting map: its world position plus its
    // player-walkable cell bounds, half a cell in from each side.
    void Initialize(engine::Vector3 mapPosition, const engine::BoundsInt& playerWalkableCellBounds);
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
    // The world positions with |dx| < xDictance and |dy| < yDistance (the edges outside).
    std::vector<engine::Vector3> GetObjectPositionsInRange(engine::Vector3 centerPosition, float xDictance,
                                                           float yDistance) const;
    // One of the objects inside the available range, drawn with the engine's generator
    // (device-local); none when there is none.
    IBreakableObject* GetRandomBreakableObject() const;
    // Every id, or with requireInsideMapOnly those whose world position lies in the available
    // range (lower bounds in, upper bounds out).
    std::vector<std::uint16_t> GetBreakableObjectUUIDs(bool requireInsideMapOnly) const;
    // Shows or hides every registered object.
    void SetVisibleAllObjects(bool visible);
    // The available x and y ranges of the map.
    void SetAvailableRange(engine::Vector2 xRange, engine::Vector2 yRange);
    engine::Vector2 XAixsAvailableRange() const { return xAixsAvailableRange; }
    engine::Vector2 YAixsAvailableRange() const { return yAixsAvailableRange; }

    // Every break of a set-up breakable, told by the breakable as it breaks.
    engine::Subject<BreakableObject::BrokenRecord>& Broken() { return broken_; }
    void NotifyBroken(const BreakableObject::BrokenRecord& record) { broken_.OnNext(record); }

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
    engine::Subject<BreakableObject::BrokenRecord> broken_;
};

template <>
struct ManagerSlot<BreakableObjectManager> {
    static constexpr ManagerId id = ManagerId::BreakableObjectManager;
};
