/*
 * Keeps bullet pools in three nested lists, searched by enemy kind, then attack kind, then bullet
 * kind. Registration adds the levels that are not there yet, and lookups walk the same path and
 * give nothing at the first gap. The release and count methods only pass through to the pools,
 * which do the lending themselves. Pointers handed out are borrowed: the manager destroys the
 * pools on unload and at its own end.
 */
#include "ingame/enemies/core/EnemyBulletManager.h"

#include <algorithm>

#include "engine/task/Waits.h"
#include "masterdata/MasterDataManager.h"

void EnemyBulletManager::Awake() {
    // An instance that fails the check must not take the shared manager slot.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}

// Bound to the manager.
engine::Task<void> EnemyBulletManager::WaitMasterDataAsync() {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
        // Read again on each pass, because the master data manager may come into being after this
        // one.
        const MasterDataManager* master = MasterDataManager::Instance();
        if (master && master->IsStable()) break;
    }
    MarkStable();
}

void EnemyBulletManager::OnDestroy() {
    UnloadAll();
    SingletonScenode<EnemyBulletManager>::OnDestroy();
}

template <class Key, class Value>
Value* EnemyBulletManager::Find(Level<Key, Value>& level, Key key) {
    // A linear search that gives the address of the value inside the vector; adding to or erasing
    // from that level can make the address stale.
    const auto found =
        std::find_if(level.begin(), level.end(), [key](const auto& entry) { return entry.first == key; });
    return found == level.end() ? nullptr : &found->second;
}

template <class Key, class Value>
const Value* EnemyBulletManager::Find(const Level<Key, Value>& level, Key key) {
    const auto found =
        std::find_if(level.begin(), level.end(), [key](const auto& entry) { return entry.first == key; });
    return found == level.end() ? nullptr : &found->second;
}

bool EnemyBulletManager::RegisterEnemyBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind,
                                                 int bulletKind, std::unique_ptr<IEnemyBulletPool> pool) {
    // Checked before a level is added, so a refused registration leaves the lists as they were.
    if (IsExistEnemyBulletPool(enemyKind, attackKind, bulletKind)) return false;
    AttackPools* attacks = Find(pools_, enemyKind);
    // The address is taken from the new entry, after the vector has grown, so it holds for the
    // steps below. A first pool for a boss adds an entry at all three levels; a second bullet kind
    // of the same attack adds one only at the innermost.
    if (!attacks) attacks = &pools_.emplace_back(enemyKind, AttackPools{}).second;
    BulletPools* bullets = Find(*attacks, attackKind);
    if (!bullets) bullets = &attacks->emplace_back(attackKind, BulletPools{}).second;
    bullets->emplace_back(bulletKind, std::move(pool));
    return true;
}

bool EnemyBulletManager::IsExistEnemyBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind,
                                                int bulletKind) const {
    return GetBulletPool(enemyKind, attackKind, bulletKind) != nullptr;
}

IEnemyBulletPool* EnemyBulletManager::GetBulletPool(EnemyDefs::Kind enemyKind,
                                                    EnemyAttackDefs::Kind attackKind, int bulletKind) const {
    const AttackPools* attacks = Find(pools_, enemyKind);
    const BulletPools* bullets = attacks ? Find(*attacks, attackKind) : nullptr;
    const std::unique_ptr<IEnemyBulletPool>* pool = bullets ? Find(*bullets, bulletKind) : nullptr;
    // The pool sits behind a unique_ptr, so this pointer stays good when later registrations move
    // the list entries; it ends when the pool is unloaded.
    return pool ? pool->get() : nullptr;
}

void EnemyBulletManager::ReleseAllBullets(EnemyDefs::Kind enemyKind) {
    AttackPools* attacks = Find(pools_, enemyKind);
    if (!attacks) return;
    for (auto& [attackKind, bullets] : *attacks)
        for (auto& [bulletKind, pool] : bullets)
            pool->ReleseAllBullets();
}

int EnemyBulletManager::GetActiveBulletCount() const {
    int lent = 0;
    for (const auto& [enemyKind, attacks] : pools_)
        for (const auto& [attackKind, bullets] : attacks)
            for (const auto& [bulletKind, pool] : bullets)
                lent += pool->GetActiveBulletCount();
    return lent;
}

EnemyBulletManager::BulletTotals EnemyBulletManager::GetBulletTotals() const {
    BulletTotals totals;
    totals.jobs = bulletUpdateJobCount_;
    for (const auto& [enemyKind, attacks] : pools_)
        for (const auto& [attackKind, bullets] : attacks)
            for (const auto& [bulletKind, pool] : bullets) {
                // Summed from the pools held now, so an unloaded pool takes its share out of both
                // totals, while the job count is the manager's own and stays.
                totals.taken += pool->GetTakenBulletCount();
                totals.returned += pool->GetReturnedBulletCount();
            }
    return totals;
}

void EnemyBulletManager::UnlaodEnemyBulletPool(EnemyDefs::Kind enemyKind, EnemyAttackDefs::Kind attackKind,
                                               int bulletKind) {
    AttackPools* attacks = Find(pools_, enemyKind);
    BulletPools* bullets = attacks ? Find(*attacks, attackKind) : nullptr;
    if (!bullets) return;
    // An unknown bullet kind erases nothing. A pool that is found is destroyed here, along with
    // the validity of pointers got from GetBulletPool.
    std::erase_if(*bullets, [bulletKind](const auto& entry) { return entry.first == bulletKind; });
}

void EnemyBulletManager::UnloadAll() {
    pools_.clear();
}
