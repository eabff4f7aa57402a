/*
 * Moves an object along with its particle effect, stops the effect when its time is up, and
 * destroys the object once the effect has ended.
 */
#include "ingame/core/ParticleSelfDestroy.h"

#include "engine/object/GameObject.h"
#include "ingame/core/ActionClock.h"

void ParticleSelfDestroy::Start() {
    if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
}

void ParticleSelfDestroy::Update() {
    if (moveSpeed != 0.0f) transform()->SetPosition(transform()->position() + direction * moveSpeed);
    engine::ParticleSystem* system = particle.Get();
    if (AliveTimer > 0.0f) {
        timer += CurrentActionDT();
        if (timer > AliveTimer && system) system->Stop();
    }
    // A missing system counts as finished, so the object does not linger.
    if (!system || system->isStopped()) engine::Destroy(gameObject());
}
