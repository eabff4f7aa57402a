/*
 * Sets the effect's timed end once at start, then matches its particles to the battle pause on
 * each update.
 */
#include "ingame/enemies/core/EffectMiddleBossAppear.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

void EffectMiddleBossAppear::Start() {
    EnemyActionObject::Start();
    if (!appearParticle) appearParticle = gameObject()->GetComponent<engine::ParticleSystem>();
    // At 60 frames a second this is 60 * 1.45 = 87 frames.
    DestroyByFrameTime(static_cast<float>(engine::Time::targetFrameRate()) * particleLifeTimeSec).Forget();
}

void EffectMiddleBossAppear::Update() {
    engine::ParticleSystem* particle = appearParticle.Get();
    if (!particle) return;
    // Only a paused system is played again, so one that has run out is not restarted.
    const bool paused = IsPause();
    if (paused && particle->isPlaying())
        particle->Pause();
    else if (!paused && particle->isPaused())
        particle->Play();
}
