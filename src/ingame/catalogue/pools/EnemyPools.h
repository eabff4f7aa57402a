#pragma once
// One pool per enemy kind of the quest, made from the enemy templates and warmed to its capacity.
// Idle enemies hang, inactive, under the "EnemyPool" object.
#include <memory>
#include <unordered_map>

#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/pools/ObjectPools.h"

namespace engine {
template <class T>
class ObjectPool;
}  // namespace engine

class EnemyPools {
  public:
    using EnemyKind = EnemyDefs::Kind;
    using IPoolableEnemy = ObjectPools::IPoolableEnemy;

    EnemyPools();
    ~EnemyPools();

    // A kind registered twice throws ArgumentException naming it; a null template, or one
    // without a poolable enemy component, throws naming the kind.
    void RegisterEach(std::shared_ptr<const engine::ObjectTemplate> enemyTemplate, EnemyKind kind,
                      int capacity);
    // A kind without a pool throws KeyNotFoundException naming it.
    IPoolableEnemy* GetObject(EnemyKind kind);
    // A null enemy is ignored.
    void ReleaseObject(EnemyKind kind, IPoolableEnemy* enemy);
    void PreInstantiateAndReleaseObjects(EnemyKind kind, int capacity);
    // Disposes every pool, then destroys the "EnemyPool" object.
    void Dispose();

    int CountInactive(EnemyKind kind) const;
    engine::Transform* poolRoot() const;

  private:
    using Pool = engine::ObjectPool<IPoolableEnemy>;
    Pool& PoolOf(EnemyKind kind) const;

    std::unordered_map<EnemyKind, std::unique_ptr<Pool>> poolDictionary;
    engine::ObjectRef<engine::GameObject> poolRoot_;
};
