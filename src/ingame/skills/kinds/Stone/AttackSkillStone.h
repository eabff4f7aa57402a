#pragma once
// A thrown stone (the stone skill's AttackSkillStone, and as AttackSkillMeteor its meteor and iron
// ball): it rises at SpeedRate x 0.2 a frame unit, slowing by SpeedRate x 0.003, and falls back,
// drifting by its horizontal speed each fixed step and rolling; enemies entering it are hit by the
// common rule, knocked up while it rises and down once it falls. Walls do not end it: its
// penetration count does, or 300 action frames. It stands still in the action pause.
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillStone : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr float upDamageAngle = 90.0f;
    static constexpr float downDamageAngele = 270.0f;
    static constexpr float LifeFrame = 300.0f;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* skillParams, float horizontalSpeed);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    float timer = 0.0f;
    float upSpeed = 0.0f;
    float decSpeed = 0.0f;
    float roll = 0.0f;
    float horizontalSpeed = 0.0f;

  protected:
    void FixedUpdate() override;
};

// The evolved and assist-evolved stones: the stone's behaviour under their own pools.
class AttackSkillMeteor final : public AttackSkillStone {};
