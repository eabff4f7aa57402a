#pragma once
// Turns the particle collisions of its object's particle system into collider callbacks: the
// touched object's 2D collider (none: nothing) goes to onHitEnter when set.
#include <functional>

#include "engine/object/Behaviour.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class AttackSkillCommonParticleCollider final : public engine::Behaviour {
  public:
    using HitCallback = std::function<void(engine::Collider2D&)>;

    void Setup(HitCallback hitEnter) { onHitEnter = std::move(hitEnter); }
    // A particle of the system touched `other`.
    void OnParticleCollision(engine::GameObject& other);

    HitCallback onHitEnter;
};
