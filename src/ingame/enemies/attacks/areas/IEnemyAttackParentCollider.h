#pragma once
// An attack object that takes the staying contacts of its child colliders (EnemyAttackChildCollider).
namespace engine {
class Collider2D;
}

class IEnemyAttackParentCollider {
  public:
    virtual ~IEnemyAttackParentCollider() = default;
    virtual void OnChildTriggerStay2D(engine::Collider2D& collider) = 0;
};
