#pragma once
// One enemy of a map object's registry: its weak handle, and beside it the enemy and the transform
// its centre is read from (EnemyObject::CenterTransform), taken at registration. Both are used only
// while the handle resolves, so an enemy destroyed, or returned to its pool and lent again (its
// handle renewed) while its entry stays, reads as none through that entry. The distance queries
// read the centre from the transform directly, without a call into the enemy.
#include <cstddef>
#include <cstdint>

#include "core/collections/SlotDictionary.h"
#include "engine/object/Object.h"

class EnemyObject;
namespace engine {
class Transform;
}

namespace MapObjectParts {

class RegisteredEnemy {
  public:
    RegisteredEnemy() = default;
    RegisteredEnemy(std::nullptr_t) {}
    RegisteredEnemy(EnemyObject* enemy);

    // The enemy, or nullptr when none.
    EnemyObject* Get() const { return engine::Object::Resolve(id_) ? enemy_ : nullptr; }
    EnemyObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The transform of the enemy's centre; read it only while Get() gives the enemy.
    const engine::Transform* CenterTransform() const { return centre_; }

  private:
    engine::HandleId id_;
    EnemyObject* enemy_ = nullptr;
    const engine::Transform* centre_ = nullptr;
};

// The registry by spawner id and enemy instance id (MapObject::GetEnemyDictionary).
using EnemyTable = SlotDictionary<std::uint16_t, RegisteredEnemy>;
using EnemyRegistry = SlotDictionary<int, EnemyTable>;

}  // namespace MapObjectParts
