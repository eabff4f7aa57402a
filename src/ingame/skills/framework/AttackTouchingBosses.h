#pragma once
// The bosses (or bosses and elites) inside an attack object's damage collider: one joins when the
// object damages it and leaves when its collider (tagged "Enemy") leaves the damage collider. One
// destroyed inside no longer counts.
#include <vector>

#include "engine/object/ObjectRef.h"

namespace engine {
class Collider2D;
}
class EnemyObject;

class AttackTouchingBosses {
  public:
    enum class Counting : int { Bosses = 0, BossesAndElites = 1 };

    explicit AttackTouchingBosses(Counting counting = Counting::Bosses) : counting_(counting) {}
    void OnHitEnemy(EnemyObject& enemy);
    void OnExitDamageCollider(engine::Collider2D& other);
    bool Any() const;
    void Clear() { bosses_.clear(); }

  private:
    bool Counts(const EnemyObject& enemy) const;

    Counting counting_;
    std::vector<engine::ObjectRef<EnemyObject>> bosses_;
};
