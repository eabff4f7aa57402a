/*
 * Builds a fixed set of pools from one table and lends scene objects from them by kind. The
 * constructor turns each row into a pool whose lend and return steps follow the row, then warms
 * three kinds; the others fill as objects are borrowed and returned. Lending, returning and
 * counting go through PoolOf, which throws for a kind outside the table. The create steps hold the
 * manager by reference, so it must outlive the pools.
 */
#include "ingame/catalogue/pools/LoadedObjectPools.h"

#include <vector>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/PoolCapacity.h"

namespace {

using Kind = IngameManagerDefs::LoadedObjects;

// How a kind's pool differs from the plain one.
enum class Steps { Plain, NoLendStep, DetachOnReturn };

// A row that names no steps is Plain: activated when lent, deactivated when returned.
struct LoadedPoolRow {
    Kind kind;
    int capacity;  // 0: the map's maximum number of experience objects
    Steps steps = Steps::Plain;
};

// Zero can serve as the marker because no row asks for a real capacity of 0.
constexpr int kMapExpObjects = 0;

// In the order the pools are added.
constexpr LoadedPoolRow kLoadedPools[] = {
    {Kind::DamageNumberSprite, 1024},
    {Kind::EnemyAppearSign, 128},
    {Kind::EnemyExclamationMark, 256},
    {Kind::DamageCriticalMarkSprite, 128},
    {Kind::AttackingSignRect, LoadedObjectPools::AttackingSignRectDefaultCapacity},
    {Kind::EnemyAttackAreaCircle, LoadedObjectPools::AttackingSignCircleDefaultCapacity},
    {Kind::EnemyHealEffect, 64},
    {Kind::EnemyWaitResurrectEffect, 2},
    {Kind::EnemyResurrectEffect, 2},
    {Kind::EnemyDisappearEffect_Robo, 64},
    {Kind::EnemyDisappearEffect_GeneralPurpose,
     LoadedObjectPools::EnemyDisappearEffectGeneralPurposeDefaultCapacity},
    {Kind::EnemyStunEffect, 64},
    {Kind::InGameBuffFrozenEffect, 64, Steps::NoLendStep},
    {Kind::InGameBuffEffect, 64},
    {Kind::InGameBuffEffectLoop, 64},
    {Kind::PowerUpDrinkEffect, 4, Steps::DetachOnReturn},
    {Kind::InGameAvoidanceEffect, 4},
    {Kind::ExpBlue, kMapExpObjects},
    {Kind::ExpPurple, kMapExpObjects},
    {Kind::ExpRed, kMapExpObjects},
    {Kind::InGameDeBuffIcon, 256},
    {Kind::TapSkillPetRifyDogCostume, 256},
    {Kind::TapSkillPetRifySmokeEffect, 256},
    {Kind::StampController, 8},
};

}  // namespace

LoadedObjectPools::LoadedObjectPools(IngameManagerBase& manager, int maxInGameMapExpObjects) {
    for (const LoadedPoolRow& row : kLoadedPools) {
        const Kind kind = row.kind;
        // With a map maximum of 300, ExpBlue asks for 300 because its row holds 0, while
        // DamageNumberSprite asks for its own 1024. Either number passes through SoundPoolCapacity
        // before it is used.
        const int capacity = SoundPoolCapacity(
            NameOf(kind), row.capacity == kMapExpObjects ? maxInGameMapExpObjects : row.capacity);
        auto create = [&manager, kind] {
            return manager.InstantiateLoadedObject(kind, engine::Vector3::zero,
                                                   engine::Quaternion(0, 0, 0, 0), nullptr);
        };
        Pool::Action onLend;
        // Without a lend step the action stays empty, so a reused object comes out as inactive as
        // its return left it.
        if (row.steps != Steps::NoLendStep) onLend = [](engine::GameObject* obj) { obj->SetActive(true); };
        Pool::Action onReturn = [](engine::GameObject* obj) { obj->SetActive(false); };
        if (row.steps == Steps::DetachOnReturn)
            onReturn = [](engine::GameObject* obj) {
                // Leaving the parent, with the world pose kept, saves the idle effect from being
                // destroyed along with the object it was attached to.
                obj->transform()->SetParent(nullptr, true);
                obj->SetActive(false);
            };
        // Since emplace does not overwrite, a kind listed twice would keep the pool of its first
        // row.
        poolDictionary.emplace(
            kind, std::make_unique<Pool>(
                      std::move(create), std::move(onLend), std::move(onReturn),
                      [](engine::GameObject* obj) { engine::Destroy(obj); }, true, capacity, capacity));
    }
    // Warming needs the pools, so it follows the loop. It uses the same constants as the table
    // rows, so a changed constant alters both the capacity and the warm-up.
    PreInstantiateAndReleaseObjects(Kind::EnemyAttackAreaCircle, AttackingSignCircleDefaultCapacity);
    PreInstantiateAndReleaseObjects(Kind::AttackingSignRect, AttackingSignRectDefaultCapacity);
    PreInstantiateAndReleaseObjects(Kind::EnemyDisappearEffect_GeneralPurpose,
                                    EnemyDisappearEffectGeneralPurposeDefaultCapacity);
}

// Defined here, where ObjectPool is complete: the header only declares it, and the unique_ptr
// members need the full type to delete their pools.
LoadedObjectPools::~LoadedObjectPools() = default;

LoadedObjectPools::Pool& LoadedObjectPools::PoolOf(LoadedObjects loaded) const {
    const auto found = poolDictionary.find(loaded);
    if (found == poolDictionary.end())
        throw KeyNotFoundException("The loaded-object pools have no pool of " + NameOf(loaded));
    return *found->second;
}

engine::GameObject* LoadedObjectPools::GetObject(LoadedObjects loaded) {
    return PoolOf(loaded).Get();
}

void LoadedObjectPools::ReleaseObject(LoadedObjects loaded, engine::GameObject* obj) {
    // Null is filtered out before the lookup, so it passes quietly even for a kind outside the
    // table.
    if (obj) PoolOf(loaded).Release(obj);
}

void LoadedObjectPools::PreInstantiateAndReleaseObjects(LoadedObjects loaded, int capacity) {
    if (capacity < 1) return;
    Pool& pool = PoolOf(loaded);
    std::vector<engine::GameObject*> lent;
    lent.reserve(static_cast<std::size_t>(capacity));
    // All are held at once, so warming a new pool with 8 makes eight separate objects instead of
    // lending one eight times.
    for (int i = 0; i < capacity; ++i)
        lent.push_back(pool.Get());
    for (engine::GameObject* obj : lent)
        pool.Release(obj);
}

void LoadedObjectPools::Dispose() {
    // There is no shared root to destroy, since idle objects stay where they were returned. The
    // emptied pools remain listed, so IsPooled does not change.
    for (auto& [kind, pool] : poolDictionary)
        pool->Clear();
}

int LoadedObjectPools::CountInactive(LoadedObjects loaded) const {
    return PoolOf(loaded).CountInactive();
}
