/*
 * Wraps an engine::ObjectPool and keeps its own books beside it: a map of the bullets it has made
 * and a set of the ids that are out. A bullet leaves through GetPoolableBullet and comes back
 * through ReturnBullet, while the four callbacks given to the engine pool keep map and set in
 * step. Setup must come before the first GetBullet, which otherwise yields null.
 */
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/IngameManagerBase.h"

namespace {
// A ref whose object is gone gives null, so callers can walk the map without checking each entry
// first.
EnemyAttackPoolableBulletBase* BulletOf(const engine::ObjectRef<engine::GameObject>& object) {
    return object ? object->GetComponent<EnemyAttackPoolableBulletBase>() : nullptr;
}
}  // namespace

EnemyAttackPoolableBulletPool::~EnemyAttackPoolableBulletPool() {
    Dispose();
}

void EnemyAttackPoolableBulletPool::Setup(IngameManagerDefs::LoadedObjects id, int poolSize, int,
                                          bool fillDefaultCapacity) {
    if (bulletPool) Dispose();
    CreateBulletPool(id, poolSize);
    if (!fillDefaultCapacity) return;
    // All bullets are taken before one is given back. With a poolSize of 3 this makes ids 1, 2 and
    // 3, whereas releasing each at once would let the next Get hand out the same bullet. Going to
    // bulletPool directly leaves the taken and returned counters alone.
    std::vector<EnemyAttackPoolableBulletBase*> made;
    for (int i = 0; i < defaultPoolSize; ++i)
        if (EnemyAttackPoolableBulletBase* bullet = bulletPool->Get()) made.push_back(bullet);
    for (EnemyAttackPoolableBulletBase* bullet : made)
        bulletPool->Release(bullet);
}

void EnemyAttackPoolableBulletPool::CreateBulletPool(IngameManagerDefs::LoadedObjects id, int poolSize) {
    // The callbacks capture this, so the engine pool must not outlive the object; Dispose, also
    // called by the destructor, resets it.
    bulletPool = std::make_unique<engine::ObjectPool<EnemyAttackPoolableBulletBase>>(
        [this] { return OnCreateBulletPoolItem(); },
        [this](EnemyAttackPoolableBulletBase* bullet) { OnTakeFromBulletPool(bullet); },
        [this](EnemyAttackPoolableBulletBase* bullet) { OnReturnedToBulletPoolItem(bullet); },
        [this](EnemyAttackPoolableBulletBase* bullet) { OnDestroyBulletPoolItem(bullet); }, true, 10, 10000);
    attackObjectID = id;
    defaultPoolSize = poolSize;
    isInitialized = true;
}

engine::GameObject* EnemyAttackPoolableBulletPool::GetBullet() {
    EnemyAttackPoolableBulletBase* bullet = GetPoolableBullet();
    return bullet ? bullet->gameObject() : nullptr;
}

EnemyAttackPoolableBulletBase* EnemyAttackPoolableBulletPool::GetPoolableBullet() {
    EnemyAttackPoolableBulletBase* bullet = bulletPool ? bulletPool->Get() : nullptr;
    if (bullet) ++takenBulletCount;
    return bullet;
}

void EnemyAttackPoolableBulletPool::ReleseAllBullets() {
    // The bullets are gathered first because OnDestroyBulletPoolItem erases from this map, which
    // would upset a walk in progress. Inactive bullets are gathered too, but ReleaseBullet ignores
    // them.
    std::vector<EnemyAttackPoolableBulletBase*> held;
    for (const auto& [id, object] : bulletObjectRefCopyies)
        if (EnemyAttackPoolableBulletBase* bullet = BulletOf(object)) held.push_back(bullet);
    for (EnemyAttackPoolableBulletBase* bullet : held)
        bullet->ReleaseBullet();
}

void EnemyAttackPoolableBulletPool::ReturnBullet(EnemyAttackPoolableBulletBase* bullet) {
    // The id is in the set only between take and return, so returning a bullet twice neither
    // counts twice nor puts it in the pool twice.
    if (!bulletPool || !activeBulletIds.contains(bullet->BulletID())) return;
    ++returnedBulletCount;
    bulletPool->Release(bullet);
}

void EnemyAttackPoolableBulletPool::Dispose() {
    std::map<int, engine::ObjectRef<engine::GameObject>> held;
    held.swap(bulletObjectRefCopyies);
    activeBulletIds.clear();
    for (const auto& [id, object] : held)
        if (EnemyAttackPoolableBulletBase* bullet = BulletOf(object)) {
            // Detached first, so that the ReleaseBullet inside DestroyObject finds no pool and
            // cannot push the bullet back into the one being emptied.
            bullet->SetBulletPool(nullptr);
            bullet->DestroyObject();
        }
    if (bulletPool) bulletPool->Clear();
    // Ids can restart because the map and the set are already empty; the next bullet made gets id
    // 1 again.
    pooledItemIndex = 0;
    bulletPool.reset();
    attackObjectID = IngameManagerDefs::LoadedObjects::None;
    isInitialized = false;
}

EnemyAttackPoolableBulletBase* EnemyAttackPoolableBulletPool::OnCreateBulletPoolItem() {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return nullptr;
    auto* bullet = manager->LendOrInstantiate<EnemyAttackPoolableBulletBase>(
        attackObjectID, engine::Vector3(), engine::Quaternion::identity, nullptr);
    if (!bullet) return nullptr;
    bullet->gameObject()->SetActive(false);
    // Counting up before use keeps 0, the default bulletId, from ever being the id of a bullet
    // made here.
    bullet->SetBulletID(++pooledItemIndex);
    bullet->SetBulletPool(this);
    bulletObjectRefCopyies[bullet->BulletID()] = engine::ObjectRef<engine::GameObject>(bullet->gameObject());
    return bullet;
}

void EnemyAttackPoolableBulletPool::OnTakeFromBulletPool(EnemyAttackPoolableBulletBase* bullet) {
    activeBulletIds.insert(bullet->BulletID());
}

void EnemyAttackPoolableBulletPool::OnReturnedToBulletPoolItem(EnemyAttackPoolableBulletBase* bullet) {
    activeBulletIds.erase(bullet->BulletID());
    bullet->Release();
    // Comes last and leaves the object inactive at scale 0, the state in which it waits for its
    // next Setup.
    bullet->ResetObject();
}

void EnemyAttackPoolableBulletPool::OnDestroyBulletPoolItem(EnemyAttackPoolableBulletBase* bullet) {
    bulletObjectRefCopyies.erase(bullet->BulletID());
    bullet->SetBulletPool(nullptr);
    bullet->DestroyObject();
}
