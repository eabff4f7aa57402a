#pragma once
// On a child collider of an attack: every collider staying inside it is passed to the
// IEnemyAttackParentCollider of parentCollider's object; nothing without one.
#include "engine/object/Behaviour.h"
#include "engine/physics2d/ContactHandlers2D.h"

namespace engine {
class Transform;
}

class EnemyAttackChildCollider final : public engine::Behaviour, public engine::ITriggerStay2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackChildCollider";

    void OnTriggerStay2D(engine::Collider2D& other) override;

    // Template field: the object that holds the attack.
    engine::Transform* parentCollider = nullptr;
};
