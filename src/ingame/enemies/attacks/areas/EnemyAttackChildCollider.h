#pragma once
// On a child collider of an attack: its staying contacts go to the IEnemyAttackParentCollider of
// parentCollider; without that object or that component they are ignored.
#include "engine/object/Behaviour.h"
#include "engine/physics2d/ContactHandlers2D.h"

namespace engine {
class GameObject;
}

class EnemyAttackChildCollider final : public engine::Behaviour, public engine::ITriggerStay2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackChildCollider";

    void OnTriggerStay2D(engine::Collider2D& other) override;

    // Template field: the object holding the attack.
    engine::GameObject* parentCollider = nullptr;
};
