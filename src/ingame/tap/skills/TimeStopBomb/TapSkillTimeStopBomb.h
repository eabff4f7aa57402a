#pragma once
// The time-stop rabbit: hops to its goal facing it (skeleton "01", footsteps every
// FootStepSoundSpan frames), falls down there ("02", its length), then gets angry ("03"): it swells
// to maximumRabbitScale over explosionStartDelaySec (out-quadratic) while it counts down (its
// alpha particles speed up in the second half, one tracked beep a glow cycle); then the beeps stop
// and its process bursts the explosion at the goal, with a medium camera shake, and the rabbit
// disappears. It has no life time and ignores walls. A late copy is not shortened. The swell runs
// on the pausable action clock like the rest.
#include <string>

#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillWalkingBomb.h"

class TapSkillTimeStopBombProcess;

class TapSkillTimeStopBomb final : public TapSkillWalkingBomb {
  public:
    static constexpr float FootStepSoundSpan = 18.0f;
    static inline const std::string FlyingLoopAnimationName = "01";
    static inline const std::string FallDownAnimationName = "02";
    static inline const std::string GetAngryAnimationName = "03";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               TapSkillTimeStopBombProcess* tapSkillProcesser, engine::Vector3 goalPosition,
               float explosionStartDelaySec, float maximumRabbitScale, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;

    float ExplosionStartDelaySec() const { return explosionStartDelaySec; }
    float MaximumRabbitScale() const { return maximumRabbitScale; }

  protected:
    float FootStepSpan() const override { return FootStepSoundSpan; }
    KorvoAudioDefinition::InGamePlayerSound::Kind FootStepSound() const override;
    std::vector<engine::ParticleSystem*> CountdownParticles() const override;
    void PlayBlinkSound() override;

  private:
    void SetSpriteDirection();
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> ScaleUpRabbitAsync(engine::CancellationToken cancel);

    engine::ObjectRef<TapSkillTimeStopBombProcess> tapSkillProcesser;
    float explosionStartDelaySec = 0.0f;
    float maximumRabbitScale = 0.0f;
};
