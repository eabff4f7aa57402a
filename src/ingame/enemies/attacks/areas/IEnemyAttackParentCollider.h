#pragma once
// An attack object whose colliders sit on child objects: each child's EnemyAttackChildCollider
// hands it what stays inside.
namespace engine {
class Collider2D;
}

class IEnemyAttackParentCollider {
  public:
    virtual ~IEnemyAttackParentCollider() = default;
    virtual void OnChildTriggerStay2D(engine::Collider2D& other) = 0;
};
