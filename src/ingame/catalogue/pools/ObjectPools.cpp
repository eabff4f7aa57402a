/*
 * Hands each request on to one of three pool families it owns, adding no checks, so the outcome
 * for an unknown kind, a null or a repeated return is decided in the family. Loaded objects can be
 * fetched as soon as the constructor is done, while attack and enemy kinds need their registration
 * first. An object must be returned under the kind it was fetched with, because that argument
 * alone picks the pool.
 */
#include "ingame/catalogue/pools/ObjectPools.h"

#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/EnemyPools.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"

ObjectPools::ObjectPools(IngameManagerBase& manager, int maxInGameMapExpObjects)
    : loadedObjectPools_(std::make_unique<LoadedObjectPools>(manager, maxInGameMapExpObjects)),
      attackSkillPools_(std::make_unique<AttackSkillPools>(manager)),
      enemyPools_(std::make_unique<EnemyPools>()) {}

// Defaulted here because unique_ptr needs the full family types to delete them, and the header
// only declares them.
ObjectPools::~ObjectPools() = default;

engine::GameObject* ObjectPools::GetObject(LoadedObjects loaded) {
    return loadedObjectPools_->GetObject(loaded);
}

void ObjectPools::ReleaseObject(LoadedObjects loaded, engine::GameObject* obj) {
    loadedObjectPools_->ReleaseObject(loaded, obj);
}

void ObjectPools::RegisterAttackPool(LoadedObjects loaded, int capacity) {
    attackSkillPools_->RegisterAttackSkill(loaded, capacity);
}

bool ObjectPools::IsRegisterAttackPool(LoadedObjects loaded) const {
    return attackSkillPools_->IsRegistered(loaded);
}

ObjectPools::IPoolableAttackSkill* ObjectPools::GetAttack(LoadedObjects loaded, engine::Vector3 position,
                                                          engine::Quaternion quaternion,
                                                          engine::Transform* parent) {
    return attackSkillPools_->GetAttack(loaded, position, quaternion, parent);
}

void ObjectPools::ReleaseAttack(LoadedObjects loaded, IPoolableAttackSkill* attack) {
    attackSkillPools_->ReleaseObject(loaded, attack);
}

void ObjectPools::RegisterEnemyTemplate(std::shared_ptr<const engine::ObjectTemplate> enemyTemplate,
                                        EnemyKind kind, int capacity) {
    // The caller's share of the template is handed on, so enemyTemplate must not be read after
    // this call.
    enemyPools_->RegisterEach(std::move(enemyTemplate), kind, capacity);
}

ObjectPools::IPoolableEnemy* ObjectPools::GetEnemy(EnemyKind kind) {
    return enemyPools_->GetObject(kind);
}

void ObjectPools::ReleaseEnemy(EnemyKind kind, IPoolableEnemy* enemy) {
    enemyPools_->ReleaseObject(kind, enemy);
}

// The families are emptied but not deleted: the pointers stay set until the destructor.
void ObjectPools::Dispose() {
    loadedObjectPools_->Dispose();
    attackSkillPools_->Dispose();
    enemyPools_->Dispose();
}
