#pragma once
// The player's three particle effects. EffectPlayerInvincible: Stop() ends its emission and
// removes the object once its particles are over. EffectPlayerReviveSpeedUp: shown and hidden by
// the revive display, no behaviour of its own. EffectPlayerWarp: removes its object, at the fixed
// step, once its particles are over.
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

class EffectPlayerWarp : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::ParticleSystem> particle;

  protected:
    void Start() override { DestroyWhenStoppedAsync().Forget(); }

  private:
    engine::Task<void> DestroyWhenStoppedAsync();
};
