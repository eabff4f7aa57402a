#pragma once
// A piece of the flame spear's fire road (ESESpearFireRoad): lies where the process puts it and
// burns every enemy that keeps touching it (staying contacts only, re-hit by RepeatHitFrame) until
// the row's LifeTime (read each frame) of unpaused action time has passed. Walls never end it.
#include <vector>

#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EquipmentSkillSpearRoadAttack final : public AttackSkillObject, public engine::ITriggerStay2DHandler {
  public:
    // baseAlpha is not used: the alpha is the owner's per-device alpha.
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float baseAlpha);
    void Reset() override;
    void Play() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    float Timer() const { return timer; }

    // Template field: the particle systems whose alpha follows the base alpha.
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;

  private:
    engine::Task<void> BurnAsync(engine::CancellationToken cancel);

    float timer = 0.0f;
    const ::Skill::LevelParams* param = nullptr;
};
