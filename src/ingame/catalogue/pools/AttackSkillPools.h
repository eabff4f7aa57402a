#pragma once
// The pools of the players' attack objects, registered per quest and warmed to their capacity.
// Idle attack objects hang, inactive, under the "AttackSkillPool" object.
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/pools/ObjectPools.h"

namespace engine {
template <class T>
class ObjectPool;
}  // namespace engine

class AttackSkillPools {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;
    using IPoolableAttackSkill = ObjectPools::IPoolableAttackSkill;

    explicit AttackSkillPools(IngameManagerBase& manager);
    ~AttackSkillPools();

    bool IsRegistered(LoadedObjects loaded) const;
    // A kind registered twice throws ArgumentException naming it; a template without an
    // IPoolableAttackSkill component throws InvalidOperationException naming the kind.
    void RegisterAttackSkill(LoadedObjects loaded, int capacity);
    // Null when the kind has no pool. Taken from the idle ones, the object is inactive.
    IPoolableAttackSkill* GetAttack(LoadedObjects loaded, engine::Vector3 position,
                                    engine::Quaternion quaternion, engine::Transform* parent);
    // Ignored when null or already returned. An object of a kind without a pool (made by the
    // lending fallback) is destroyed, with one warning per kind.
    void ReleaseObject(LoadedObjects loaded, IPoolableAttackSkill* attack);
    void PreInstantiateAndReleaseObjects(LoadedObjects loaded, int capacity);
    // Disposes every pool, then destroys the "AttackSkillPool" object with what hangs under it.
    void Dispose();

    int CountInactive(LoadedObjects loaded) const;
    engine::Transform* poolRoot() const;

  private:
    using Pool = engine::ObjectPool<IPoolableAttackSkill>;

    IngameManagerBase& manager_;
    std::unordered_map<LoadedObjects, std::unique_ptr<Pool>> poolDictionary;
    engine::ObjectRef<engine::GameObject> poolRoot_;
    std::unordered_set<LoadedObjects> warnedWithoutPool_;
};
