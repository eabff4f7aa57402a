/*
 * Destroys effect objects after their particles have died out, through waits that end early if the
 * object is destroyed first.
 */
#include "ingame/player/PlayerEffects.h"

#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"

namespace {

// A missing particle system counts as over, so an effect without one is removed instead of waiting
// for ever.
bool Over(const engine::ObjectRef<engine::ParticleSystem>& particle) {
    const engine::ParticleSystem* system = particle.Get();
    return !system || !system->IsAlive();
}

}  // namespace

void EffectPlayerInvincible::Stop() {
    if (engine::ParticleSystem* system = particle.Get()) system->Stop();
    DestroyWhenStoppedAsync().Forget();
}

engine::Task<void> EffectPlayerInvincible::DestroyWhenStoppedAsync() {
    co_await engine::WaitUntil([this] { return Over(particle); }, engine::PlayerLoopTiming::Update,
                               GetCancellationTokenOnDestroy());
    // Reached after the last particle, so Stop lets the live ones fade.
    engine::Destroy(gameObject());
}

engine::Task<void> EffectRemovedWhenOver::DestroyWhenStoppedAsync() {
    co_await engine::WaitUntil([this] { return Over(particle); }, engine::PlayerLoopTiming::FixedUpdate,
                               GetCancellationTokenOnDestroy());
    engine::Destroy(gameObject());
}
