#pragma once
// The registry of the pooled boss bullets: one pool per (boss enemy kind, attack kind, bullet
// kind), built when the quest's boss attacks pre-create their pools and found again whenever they
// fire. It owns the pools registered: a pool is destroyed when it is unloaded or the manager ends.
// Stable once master data is (checked once a frame from the frame after its start). Fills its
// ManagerHolder slot in its Awake.
#include <memory>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyRunStatus.h"
#include "ingame/enemies/core/IEnemyBulletPool.h"
#include "masterdata/definitions/EnemyAttackDefs.h"
#include "masterdata/definitions/EnemyDefs.h"

class EnemyBulletManager : public SingletonScenode<EnemyBulletManager>, public EnemyRunStatus {
  public:
    // False, keeping the registered one (and destroying `pool`), when the three keys have a pool.
    bool RegisterEnemyBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind, int bulletKind,
                                 std::unique_ptr<IEnemyBulletPool> pool);
    bool IsExistEnemyBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind,
                                int bulletKind) const;
    // None when any level is missing.
    IEnemyBulletPool* GetBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind,
                                    int bulletKind) const;
    // Every pool of the enemy kind, attack kinds in registration order, returns its bullets.
    void ReleseAllBullets(EnemyDefs::Kind enemyKind);
    // The bullets lent by every pool.
    int GetActiveBulletCount() const;
    // What the pools lent and got back since they were made, and the update jobs that moved them.
    struct BulletTotals {
        int taken = 0;
        int returned = 0;
        int jobs = 0;
    };
    BulletTotals GetBulletTotals() const;
    bool HasBulletPools() const { return !pools_.empty(); }
    // An update job started over pooled bullets.
    void CountBulletUpdateJob() { ++bulletUpdateJobCount_; }
    // Destroys the pool and forgets it; the empty levels stay.
    void UnlaodEnemyBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind, int bulletKind);
    // Destroys every pool.
    void UnloadAll();

  protected:
    void Awake() override;
    void Start() override { WaitMasterDataAsync().Forget(); }
    void OnDestroy() override;

  private:
    engine::Task<void> WaitMasterDataAsync();

    // Levels in registration order (a quest has a few).
    template <class Key, class Value>
    using Level = std::vector<std::pair<Key, Value>>;
    using BulletPools = Level<int, std::unique_ptr<IEnemyBulletPool>>;
    using AttackPools = Level<EnemyAttackDefs::Kind, BulletPools>;

    template <class Key, class Value>
    static Value* Find(Level<Key, Value>& level, Key key);
    template <class Key, class Value>
    static const Value* Find(const Level<Key, Value>& level, Key key);

    Level<EnemyDefs::Kind, AttackPools> pools_;
    int bulletUpdateJobCount_ = 0;
};

template <>
struct ManagerSlot<EnemyBulletManager> {
    static constexpr ManagerId id = ManagerId::EnemyBulletManager;
};
