#pragma once
// One shockwave of the Shout: a fan of FanAngle degrees (its collider built at the first set-up and kept
// while the pool lends it again) that damages the enemies it sweeps while it lives and taunts each, on the
// caster's device, unless the cast has taunted it already. Aimed to the left (|angle| > 90) its picture is
// turned over about its own right axis. WaitForDisappearedTask completes when it disappears.
#include <memory>

#include "engine/task/CompletionSource.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/skills/Shout/TapSkillShoutProcess.h"

class FanShapeColliderGenrator;

class TapSkillShoutShockwave final : public TapSkillAttackObject {
  public:
    static constexpr float FanAngle = 90.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               float forceHateEffectFrame, std::shared_ptr<TapSkillShoutProcess::HatedEnemies> hatedEnemies,
               bool isImageInverted);
    void Reset() override;
    void Play() override;
    engine::Task<void> WaitForDisappearedTask() const;
    bool IsImageInverted() const { return isImageInverted; }
    float ForceHateEffectFrame() const { return forceHateEffectFrame; }

    // Template fields.
    engine::ObjectRef<FanShapeColliderGenrator> colliderGenerator;
    std::vector<engine::ObjectRef<engine::ParticleSystem>> animationParticles;

  private:
    void Taunt(EnemyObject& enemy);

    float forceHateEffectFrame = 0.0f;
    std::shared_ptr<TapSkillShoutProcess::HatedEnemies> hatedEnemies;
    bool isImageInverted = false;
    float particleSpeed = 1.0f;
    bool fanBuilt = false;
    std::optional<engine::CompletionSource<void>> waitForDisappearedTaskSource;
};
