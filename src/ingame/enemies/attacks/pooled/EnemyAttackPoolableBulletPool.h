#pragma once
// The pool of one pooled-bullet template: it makes the bullets (lent or made by the battle's
// catalogue, kept inactive), numbers them from 1, knows which are out, and destroys them all when
// it is disposed or set up again. Registered with the enemy bullet manager, which owns it.
#include <map>
#include <memory>
#include <set>

#include "engine/object/ObjectPool.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletBase.h"
#include "ingame/enemies/core/IEnemyBulletPool.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class EnemyAttackPoolableBulletPool final : public IEnemyBulletPool {
  public:
    EnemyAttackPoolableBulletPool() = default;
    EnemyAttackPoolableBulletPool(const EnemyAttackPoolableBulletPool&) = delete;
    EnemyAttackPoolableBulletPool& operator=(const EnemyAttackPoolableBulletPool&) = delete;
    ~EnemyAttackPoolableBulletPool() override;

    // A pool built before is disposed first. With fillDefaultCapacity, defaultPoolSize bullets are
    // made and wait idle. maxPoolSize does not bound the idle bullets (at most 10000 are kept).
    void Setup(IngameManagerDefs::LoadedObjects attackObjectID, int defaultPoolSize, int maxPoolSize,
               bool fillDefaultCapacity);
    // An idle or new bullet, inactive until its Setup; none when nothing could be made.
    engine::GameObject* GetBullet() override;
    EnemyAttackPoolableBulletBase* GetPoolableBullet();
    void ReleseAllBullets() override;
    int GetActiveBulletCount() const override { return static_cast<int>(activeBulletIds.size()); }
    // Kept across Setup and Dispose; the prefill counts in neither.
    int GetTakenBulletCount() const override { return takenBulletCount; }
    int GetReturnedBulletCount() const override { return returnedBulletCount; }
    bool IsInitialized() const { return isInitialized; }
    IngameManagerDefs::LoadedObjects AttackObjectID() const { return attackObjectID; }
    // Every bullet the pool holds is destroyed; ids restart.
    void Dispose();

    // The bullets' way back (EnemyAttackPoolableBulletBase::ReleaseBullet).
    void ReturnBullet(EnemyAttackPoolableBulletBase* bullet);

  private:
    void CreateBulletPool(IngameManagerDefs::LoadedObjects id, int poolSize);
    EnemyAttackPoolableBulletBase* OnCreateBulletPoolItem();
    void OnTakeFromBulletPool(EnemyAttackPoolableBulletBase* bullet);
    void OnReturnedToBulletPoolItem(EnemyAttackPoolableBulletBase* bullet);
    void OnDestroyBulletPoolItem(EnemyAttackPoolableBulletBase* bullet);

    std::unique_ptr<engine::ObjectPool<EnemyAttackPoolableBulletBase>> bulletPool;
    IngameManagerDefs::LoadedObjects attackObjectID = IngameManagerDefs::LoadedObjects::None;
    int pooledItemIndex = 0;
    std::set<int> activeBulletIds;
    // Refs to the bullets' game objects: the pool's returns renew the bullets' own handles.
    std::map<int, engine::ObjectRef<engine::GameObject>> bulletObjectRefCopyies;
    int defaultPoolSize = 0;
    bool isInitialized = false;
    int takenBulletCount = 0;
    int returnedBulletCount = 0;
};
