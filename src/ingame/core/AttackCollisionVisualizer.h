#pragma once
// The common base of the attack objects' collision displays: the collider check they share. The
// displays show nothing in this client, so the check has no effect.
namespace engine {
class GameObject;
}

class AttackCollisionVisualizer {
  public:
    virtual ~AttackCollisionVisualizer() = default;
    void ChecckColliders(engine::GameObject&) {}
};
