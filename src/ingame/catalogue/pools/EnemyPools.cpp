/*
 * Keeps enemies ready by kind: RegisterEach builds a pool around one template and warms it,
 * GetObject lends from it and ReleaseObject takes back. Lending, returning and counting find their
 * pool through PoolOf, so a kind must be registered first. A lent enemy is active and reset but
 * not placed; its position and parent are up to the borrower.
 */
#include "ingame/catalogue/pools/EnemyPools.h"

#include <vector>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/pools/PoolCapacity.h"

namespace {

// Casts across from the enemy interface to its component side. The reference form throws
// std::bad_cast for an enemy that is not a component; the pointer itself must not be null.
engine::GameObject* GameObjectOf(ObjectPools::IPoolableEnemy* enemy) {
    return dynamic_cast<engine::Component&>(*enemy).gameObject();
}

}  // namespace

EnemyPools::EnemyPools() : poolRoot_(engine::GameObject::Create("EnemyPool")) {}

EnemyPools::~EnemyPools() = default;

void EnemyPools::RegisterEach(std::shared_ptr<const engine::ObjectTemplate> enemyTemplate, EnemyKind kind,
                              int capacity) {
    if (poolDictionary.contains(kind))
        throw ArgumentException("The enemy pool of " + NameOf(kind) + " is registered already", "kind");
    if (!enemyTemplate)
        throw ArgumentNullException("enemyTemplate", "No template of the enemy " + NameOf(kind));
    capacity = SoundPoolCapacity(NameOf(kind), capacity);
    // The shared pointer is captured by value, so the template lives as long as the pool can make
    // enemies from it. The registry is looked up at each creation, so one must be installed by the
    // time of the warm-up.
    auto create = [enemyTemplate, kind]() -> IPoolableEnemy* {
        const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        if (!registry) throw InvalidOperationException("No component registry is installed");
        engine::GameObject* made = enemyTemplate->Instantiate(*registry, nullptr);
        auto* enemy = made->GetComponent<IPoolableEnemy>();
        if (enemy) return enemy;
        engine::Destroy(made);
        throw InvalidOperationException("The template of the enemy " + NameOf(kind) +
                                        " carries no poolable enemy");
    };
    // Activation comes first, so Reset works on an active object. The parent is left alone: a
    // reused enemy still hangs under the pool object until its borrower moves it.
    auto onLend = [](IPoolableEnemy* enemy) {
        GameObjectOf(enemy)->SetActive(true);
        enemy->Reset();
        enemy->SetIsReleased(false);
    };
    auto onReturn = [this](IPoolableEnemy* enemy) {
        // Release runs while the enemy is still active and in its place; only then is it moved and
        // switched off, and the mark is set last.
        enemy->Release();
        engine::GameObject* object = GameObjectOf(enemy);
        object->transform()->SetParent(poolRoot(), true);
        object->SetActive(false);
        enemy->SetIsReleased(true);
    };
    auto onDestroy = [](IPoolableEnemy* enemy) { engine::Destroy(GameObjectOf(enemy)); };
    poolDictionary.emplace(kind,
                           std::make_unique<Pool>(std::move(create), std::move(onLend), std::move(onReturn),
                                                  std::move(onDestroy), true, capacity, capacity));
    PreInstantiateAndReleaseObjects(kind, capacity);
}

EnemyPools::Pool& EnemyPools::PoolOf(EnemyKind kind) const {
    const auto found = poolDictionary.find(kind);
    if (found == poolDictionary.end())
        throw KeyNotFoundException("There is no enemy pool of " + NameOf(kind));
    return *found->second;
}

EnemyPools::IPoolableEnemy* EnemyPools::GetObject(EnemyKind kind) {
    return PoolOf(kind).Get();
}

void EnemyPools::ReleaseObject(EnemyKind kind, IPoolableEnemy* enemy) {
    // Null is dropped before the lookup, so it does not throw even for a kind without a pool.
    if (enemy) PoolOf(kind).Release(enemy);
}

void EnemyPools::PreInstantiateAndReleaseObjects(EnemyKind kind, int capacity) {
    if (capacity < 1) return;
    Pool& pool = PoolOf(kind);
    std::vector<IPoolableEnemy*> lent;
    lent.reserve(static_cast<std::size_t>(capacity));
    // With a capacity of 3, three calls in a row find nothing idle in a new pool and make three
    // enemies; returning each at once would keep reusing the first.
    for (int i = 0; i < capacity; ++i)
        lent.push_back(pool.Get());
    for (IPoolableEnemy* enemy : lent)
        pool.Release(enemy);
}

void EnemyPools::Dispose() {
    // Only the contents go; the pools stay in the dictionary, so a kind cannot be registered again
    // on this object.
    for (auto& [kind, pool] : poolDictionary)
        pool->Clear();
    if (engine::GameObject* root = poolRoot_.Get()) engine::Destroy(root);
}

int EnemyPools::CountInactive(EnemyKind kind) const {
    return PoolOf(kind).CountInactive();
}

engine::Transform* EnemyPools::poolRoot() const {
    // Null after the root is destroyed, in which case a returned enemy ends up without a parent.
    engine::GameObject* root = poolRoot_.Get();
    return root ? root->transform() : nullptr;
}
