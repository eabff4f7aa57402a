#pragma once
// A patch of the evolved penetrating arrow's random rain (ESEPenetratingArrowRain): from its
// set-up it counts LifeTime frames of action time, then fades alphaParticles by disappearingAlpha
// over disappearingSec seconds and disappears; all the while every collider that keeps touching
// it meets the common hit rule (enemies with their re-hit guard). Its owner's death leaves it.
#include "engine/anim/AnimationCurve.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EquipmentSkillPenetratingArrowRain final : public AttackSkillObject,
                                                 public engine::ITriggerStay2DHandler {
  public:
    static constexpr float DefaultAliveFrame = 60.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Reset() override;
    void Play() override;
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    float AliveFrame() const { return aliveFrame; }
    bool IsFading() const { return fading; }

    // Template fields: the fade's alpha over 0..1 and its length.
    engine::AnimationCurve disappearingAlpha{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    float disappearingSec = 1.0f;

  private:
    engine::Task<void> AliveAsync(engine::CancellationToken cancel);

    float aliveFrame = DefaultAliveFrame;
    bool fading = false;
};
