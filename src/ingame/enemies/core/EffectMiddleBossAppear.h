#pragma once
// The particles of a middle boss's appearance: the object removes itself after 1.45 s worth of
// frames at the target frame rate on the action clock (so a pause lengthens its life), and its
// particles pause with the battle.
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/enemies/core/EnemyActionObject.h"

class EffectMiddleBossAppear : public EnemyActionObject {
  public:
    static constexpr float particleLifeTimeSec = 1.45f;

    // The object's own system when the template names none.
    engine::ObjectRef<engine::ParticleSystem> appearParticle;

  protected:
    void Start() override;
    void Update() override;
};
