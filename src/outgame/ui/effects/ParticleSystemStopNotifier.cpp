/*
 * Connects the particle system on the same object to Callback: waking subscribes and destruction
 * unsubscribes. Callback is looked up at each stop, so it may be set or replaced after waking.
 */
#include "outgame/ui/effects/ParticleSystemStopNotifier.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemStopNotifier::Awake() {
    if (engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>())
        subscription_ = system->onStopped.Add([this] {
            if (Callback) Callback();
        });
}

void ParticleSystemStopNotifier::OnDestroy() {
    if (engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>())
        system->onStopped.Remove(subscription_);
}
