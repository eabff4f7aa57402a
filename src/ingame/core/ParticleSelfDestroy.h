#pragma once
// Removes its object once its particle system has stopped: by itself, or stopped here after
// AliveTimer frame units of the action clock (0: no limit). Moves the object by direction x
// moveSpeed every frame meanwhile (a fixed distance per frame, also during the action pause).
// Without a particle system set, it takes its object's.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"

class ParticleSelfDestroy : public engine::Behaviour {
  public:
    float AliveTimer = 0.0f;
    float timer = 0.0f;
    engine::Vector3 direction;
    float moveSpeed = 0.0f;
    engine::ObjectRef<engine::ParticleSystem> particle;

    void SetMoveDirection(engine::Vector3 moveDirection, float speed) {
        direction = moveDirection;
        moveSpeed = speed;
    }
    void SetAliveTime(float aliveTime) { AliveTimer = aliveTime; }

  protected:
    void Start() override;
    void Update() override;
};
