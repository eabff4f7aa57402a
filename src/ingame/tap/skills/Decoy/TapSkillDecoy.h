#pragma once
// The walking decoy: faces its walk and steps to its goal (footsteps every FootStepSoundSpan
// frames), idles there through its countdown of explosionStartDelay frames (every particle system
// under it speeds up in the second half), then bursts into the explosion of sub-effect 0 with a
// medium camera shake and disappears. It has no life time and ignores walls. A late copy is not
// shortened.
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillWalkingBomb.h"

namespace engine {
class GameObject;
class SpriteAnimator;
}  // namespace engine

class TapSkillDecoy final : public TapSkillWalkingBomb {
  public:
    static constexpr float FootStepSoundSpan = 24.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               engine::Vector3 goalPosition, float explosionStartDelay, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;

    float ExplosionStartDelay() const { return explosionStartDelay; }

    // Template field: the object of the sprite animator.
    engine::ObjectRef<engine::GameObject> imageObject;

  protected:
    float FootStepSpan() const override { return FootStepSoundSpan; }
    KorvoAudioDefinition::InGamePlayerSound::Kind FootStepSound() const override;
    std::vector<engine::ParticleSystem*> CountdownParticles() const override;
    void PlayBlinkSound() override;

  private:
    void SetSpriteDirection();
    void SetAnimationTrigger(int animHash);
    bool DoesTriggerExist(int triggerHash) const;
    void GenerateExplostion();
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);

    float explosionStartDelay = 0.0f;
    engine::ObjectRef<engine::SpriteAnimator> myAnimator;
    int lastSpriteAnimHash = -1;
};
