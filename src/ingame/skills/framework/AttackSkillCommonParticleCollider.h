#pragma once
// Turns the particle collisions of its object's particle system into collider callbacks: the
// touched object's 2D collider (none: nothing) goes to onHitEnter when set. The engine's particles
// do not collide: a 2D trigger collider on the same object stands for their volume, and its
// contacts (entering, then each step while they stay) count as particle collisions.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/physics2d/ContactHandlers2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class AttackSkillCommonParticleCollider final : public engine::Behaviour,
                                                public engine::ITriggerEnter2DHandler,
                                                public engine::ITriggerStay2DHandler {
  public:
    using HitCallback = std::function<void(engine::Collider2D&)>;

    void Setup(HitCallback hitEnter) { onHitEnter = std::move(hitEnter); }
    // A particle of the system touched `other`.
    void OnParticleCollision(engine::GameObject& other);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    HitCallback onHitEnter;
};
