/*
 * Lends attack objects by kind and takes them back, with a separate pool for each registered kind.
 * RegisterAttackSkill gives a pool its create, lend, return and destroy steps and fills it;
 * GetAttack then places what the pool lends, and ReleaseObject sends it back through the return
 * step. The return steps capture this object to reach the shared root, so it must stay at its
 * address while the pools are in use.
 */
#include "ingame/catalogue/pools/AttackSkillPools.h"

#include <vector>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/PoolCapacity.h"

AttackSkillPools::AttackSkillPools(IngameManagerBase& manager)
    : manager_(manager), poolRoot_(engine::GameObject::Create("AttackSkillPool")) {}

AttackSkillPools::~AttackSkillPools() = default;

bool AttackSkillPools::IsRegistered(LoadedObjects loaded) const {
    return poolDictionary.contains(loaded);
}

void AttackSkillPools::RegisterAttackSkill(LoadedObjects loaded, int capacity) {
    // A repeat is refused before anything is made, because emplace would silently keep the earlier
    // pool.
    if (IsRegistered(loaded))
        throw ArgumentException("The attack pool of " + NameOf(loaded) + " is registered already", "loaded");
    capacity = SoundPoolCapacity(NameOf(loaded), capacity);
    IngameManagerBase& manager = manager_;
    // The manager is captured by reference, so it has to outlive the pools that create through it.
    auto create = [&manager, loaded]() -> IPoolableAttackSkill* {
        engine::GameObject* made = manager.InstantiateLoadedObject(loaded, engine::Vector3::zero,
                                                                   engine::Quaternion(0, 0, 0, 0), nullptr);
        auto* attack = made->GetComponent<IPoolableAttackSkill>();
        if (attack) return attack;
        // The instance is destroyed before the throw, so a template of the wrong sort leaves no
        // stray object in the scene.
        engine::Destroy(made);
        throw InvalidOperationException("The template of " + NameOf(loaded) +
                                        " carries no poolable attack object");
    };
    // Clearing the released mark is what lets ReleaseObject accept the object later. The object is
    // not activated here; that is left to the borrower.
    auto onLend = [](IPoolableAttackSkill* attack) {
        attack->Reset();
        attack->SetIsReleased(false);
        attack->MyTransform()->SetParent(nullptr, true);
    };
    auto onReturn = [this](IPoolableAttackSkill* attack) {
        attack->Release();
        attack->MyTransform()->SetParent(poolRoot(), true);
        attack->MyGameObject()->SetActive(false);
    };
    auto onDestroy = [](IPoolableAttackSkill* attack) { engine::Destroy(attack->MyGameObject()); };
    poolDictionary.emplace(loaded,
                           std::make_unique<Pool>(std::move(create), std::move(onLend), std::move(onReturn),
                                                  std::move(onDestroy), true, capacity, capacity));
    PreInstantiateAndReleaseObjects(loaded, capacity);
}

AttackSkillPools::IPoolableAttackSkill* AttackSkillPools::GetAttack(LoadedObjects loaded,
                                                                    engine::Vector3 position,
                                                                    engine::Quaternion quaternion,
                                                                    engine::Transform* parent) {
    const auto found = poolDictionary.find(loaded);
    if (found == poolDictionary.end()) return nullptr;
    IPoolableAttackSkill* attack = found->second->Get();
    engine::Transform* transform = attack->MyTransform();
    // Position and rotation are set before the parent, which then keeps the world pose, so both
    // arguments are world values. The scale comes last because keeping the world pose can change
    // the local scale.
    transform->SetPosition(position);
    transform->SetRotation(quaternion);
    transform->SetParent(parent, true);
    transform->SetLocalScale(engine::Vector3::one);
    return attack;
}

void AttackSkillPools::ReleaseObject(LoadedObjects loaded, IPoolableAttackSkill* attack) {
    // A second return would put one object among the idle ones twice and lend it to two borrowers.
    if (!attack || attack->IsReleased()) return;
    const auto found = poolDictionary.find(loaded);
    if (found != poolDictionary.end()) {
        found->second->Release(attack);
        return;
    }
    // The insert reports true only for the first object of a kind, which limits the warning.
    if (warnedWithoutPool_.insert(loaded).second)
        engine::Debug::LogWarning("[ObjectPools] " + NameOf(loaded) +
                                  " has no attack pool: an object of it given back is destroyed");
    // The attack's own release still runs, as it would in the return step of a pool.
    attack->Release();
    engine::Destroy(attack->MyGameObject());
}

void AttackSkillPools::PreInstantiateAndReleaseObjects(LoadedObjects loaded, int capacity) {
    if (capacity < 1) return;
    Pool& pool = *poolDictionary.at(loaded);
    std::vector<IPoolableAttackSkill*> lent;
    lent.reserve(static_cast<std::size_t>(capacity));
    // All are lent before the first is returned; returning each at once would lend the same idle
    // object again and again.
    for (int i = 0; i < capacity; ++i)
        lent.push_back(pool.Get());
    for (IPoolableAttackSkill* attack : lent)
        pool.Release(attack);
}

void AttackSkillPools::Dispose() {
    // The pools are emptied before the root goes, so idle objects leave through their destroy
    // step. The entries stay, so IsRegistered still answers true afterwards.
    for (auto& [kind, pool] : poolDictionary)
        pool->Clear();
    if (engine::GameObject* root = poolRoot_.Get()) engine::Destroy(root);
}

int AttackSkillPools::CountInactive(LoadedObjects loaded) const {
    const auto found = poolDictionary.find(loaded);
    return found == poolDictionary.end() ? 0 : found->second->CountInactive();
}

engine::Transform* AttackSkillPools::poolRoot() const {
    // Once the root is destroyed this gives null, and a returned attack is left without a parent.
    engine::GameObject* root = poolRoot_.Get();
    return root ? root->transform() : nullptr;
}
