#pragma once
// The object pools of one battle, in three families: the 24 pools of plain scene objects with
// built-in capacities (LoadedObjectPools), the players' attack objects registered per quest
// (AttackSkillPools) and one pool per enemy kind (EnemyPools). Made by
// IngameManagerBase::InitializePools; every call forwards to the family named. Main thread only.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class CancellationTokenSource;
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine

class IngameManagerBase;
class LoadedObjectPools;
class AttackSkillPools;
class EnemyPools;

class ObjectPools {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;
    using EnemyKind = EnemyDefs::Kind;

    // What every pooled attack object implements (a component of its template).
    class IPoolableAttackSkill {
      public:
        virtual ~IPoolableAttackSkill() = default;

        // The catalogue kind the object was made from.
        virtual IngameManagerDefs::LoadedObjects LoadedObjects() const = 0;
        // Called once, when the object is made from the catalogue.
        virtual void RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects) = 0;
        // Fires when the object is returned, destroyed, or its player destroyed.
        virtual engine::CancellationTokenSource& CancelByReleaseSelfOrDestroyPlayer() = 0;
        // Back to the state recorded when first made; the last use's state cleared.
        virtual void Reset() = 0;
        // Ends the current use (its use-bound cancellations) and marks the object returned.
        virtual void Release() = 0;
        virtual bool IsReleased() const = 0;
        virtual void SetIsReleased(bool released) = 0;
        virtual engine::Transform* MyTransform() const = 0;
        virtual engine::GameObject* MyGameObject() const = 0;
    };

    // What a pooled enemy implements (a component of its template).
    class IPoolableEnemy {
      public:
        virtual ~IPoolableEnemy() = default;
        virtual void Reset() = 0;
        virtual void Release() = 0;
        virtual bool IsReleased() const = 0;
        virtual void SetIsReleased(bool released) = 0;
    };

    // The state of an attack object's parts as first made, put back on Reset.
    struct DefaultTransform {
        engine::Vector3 localPossition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale;
        bool isActive = false;
    };
    struct DefaultRenderer {
        engine::Color color;
        bool rendererEnabled = false;
        engine::Color trailColor;
    };

    // Builds the 24 loaded-object pools (the experience pools keep maxInGameMapExpObjects) and
    // warms three of them, then the empty attack and enemy families. Objects are made from the
    // manager's loaded templates.
    ObjectPools(IngameManagerBase& manager, int maxInGameMapExpObjects);
    ~ObjectPools();
    ObjectPools(const ObjectPools&) = delete;
    ObjectPools& operator=(const ObjectPools&) = delete;

    // A kind that is not one of the 24 throws KeyNotFoundException naming it.
    engine::GameObject* GetObject(LoadedObjects loaded);
    // A null object is ignored.
    void ReleaseObject(LoadedObjects loaded, engine::GameObject* obj);

    // Registers and warms the attack pool of a kind; a kind registered twice throws.
    void RegisterAttackPool(LoadedObjects loaded, int capacity);
    bool IsRegisterAttackPool(LoadedObjects loaded) const;
    // A placed attack object, or null when the kind has no attack pool.
    IPoolableAttackSkill* GetAttack(LoadedObjects loaded, engine::Vector3 position,
                                    engine::Quaternion quaternion, engine::Transform* parent);
    // Ignored when null or already returned.
    void ReleaseAttack(LoadedObjects loaded, IPoolableAttackSkill* attack);

    // Registers and warms the pool of an enemy kind from the template the loader holds for it.
    template <class Loader>
    void RegisterEnemyPool(const Loader& loader, EnemyKind kind, int capacity) {
        RegisterEnemyTemplate(loader.GetGameObject(kind), kind, capacity);
    }
    void RegisterEnemyTemplate(std::shared_ptr<const engine::ObjectTemplate> enemyTemplate, EnemyKind kind,
                               int capacity);
    // A kind without an enemy pool throws KeyNotFoundException naming it.
    IPoolableEnemy* GetEnemy(EnemyKind kind);
    // A null enemy is ignored; an enemy already idle is refused by the pool.
    void ReleaseEnemy(EnemyKind kind, IPoolableEnemy* enemy);

    // Loaded objects, attack objects, enemies.
    void Dispose();

    LoadedObjectPools& loadedObjectPools() { return *loadedObjectPools_; }
    AttackSkillPools& attackSkillPools() { return *attackSkillPools_; }
    EnemyPools& enemyPools() { return *enemyPools_; }

  private:
    std::unique_ptr<LoadedObjectPools> loadedObjectPools_;
    std::unique_ptr<AttackSkillPools> attackSkillPools_;
    std::unique_ptr<EnemyPools> enemyPools_;
};
