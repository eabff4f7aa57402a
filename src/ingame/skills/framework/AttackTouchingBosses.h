#pragma once
// The bosses inside an attack object's damage collider: a boss joins when the object damages it
// and leaves when its collider (tagged "Enemy") leaves the damage collider. A boss destroyed
// inside no longer counts.
#include <vector>

#include "engine/object/ObjectRef.h"

namespace engine {
class Collider2D;
}
class EnemyObject;

class AttackTouchingBosses {
  public:
    void OnHitEnemy(EnemyObject& enemy);
    void OnExitDamageCollider(engine::Collider2D& other);
    bool Any() const;
    void Clear() { bosses_.clear(); }

  private:
    std::vector<engine::ObjectRef<EnemyObject>> bosses_;
};
