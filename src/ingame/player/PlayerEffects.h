#pragma once
// The player's particle effects. EffectPlayerInvincible: Stop() ends its emission and removes the
// object once its particles are over. EffectPlayerReviveSpeedUp: shown and hidden by the revive
// display, no behaviour of its own. EffectRemovedWhenOver (the hit effect, the heal particles) and
// EffectPlayerWarp: remove their object, at the fixed step, once their particles are over.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Task.h"

class EffectPlayerInvincible : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::ParticleSystem> particle;
    void Stop();

  private:
    engine::Task<void> DestroyWhenStoppedAsync();
};

class EffectPlayerReviveSpeedUp : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::ParticleSystem> particle;
};

class EffectRemovedWhenOver : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::ParticleSystem> particle;

  protected:
    void Start() override { DestroyWhenStoppedAsync().Forget(); }

  private:
    engine::Task<void> DestroyWhenStoppedAsync();
};

class EffectPlayerWarp : public EffectRemovedWhenOver {};
