#pragma once
// The 24 pools of plain scene objects with capacities built into the system (damage digits,
// warning markers, enemy and buff effects, experience pieces, stamps). A lent object is active
// (the frozen effect excepted: its borrower activates it); a returned one is deactivated where it
// stands (the power-up drink effect is detached from its parent first).
#include <memory>
#include <unordered_map>

#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class GameObject;
template <class T>
class ObjectPool;
}  // namespace engine

class IngameManagerBase;

class LoadedObjectPools {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;

    static constexpr int AttackingSignRectDefaultCapacity = 8;
    static constexpr int AttackingSignCircleDefaultCapacity = 16;
    static constexpr int EnemyDisappearEffectGeneralPurposeDefaultCapacity = 64;

    LoadedObjectPools(IngameManagerBase& manager, int maxInGameMapExpObjects);
    ~LoadedObjectPools();

    // A kind that is not one of the 24 throws KeyNotFoundException naming it.
    engine::GameObject* GetObject(LoadedObjects loaded);
    // A null object is ignored.
    void ReleaseObject(LoadedObjects loaded, engine::GameObject* obj);
    // Lends `capacity` objects and returns them in the order lent; nothing below 1.
    void PreInstantiateAndReleaseObjects(LoadedObjects loaded, int capacity);
    void Dispose();

    // Whether the kind is one of the 24.
    bool IsPooled(LoadedObjects loaded) const { return poolDictionary.contains(loaded); }
    // Idle objects of a kind (one of the 24).
    int CountInactive(LoadedObjects loaded) const;

  private:
    using Pool = engine::ObjectPool<engine::GameObject>;
    Pool& PoolOf(LoadedObjects loaded) const;

    std::unordered_map<LoadedObjects, std::unique_ptr<Pool>> poolDictionary;
};
