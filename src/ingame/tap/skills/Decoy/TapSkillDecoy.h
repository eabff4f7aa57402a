#pragma once
// The walking decoy: stands upright, faces its walk and steps SpeedRate world units an action
// frame to its goal with footsteps every FootStepSoundSpan frames; there it idles and blinks for
// its explosion delay, steadily for the first half and speeding up to 7.5 times in the second, one
// beep a glow cycle; then it bursts into the explosion of sub-effect 0 (with a medium camera
// shake) and disappears. It has no life time and ignores walls. A late copy is not shortened.
// Every wait runs on the pausable action clock.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteAnimator;
}  // namespace engine

class TapSkillDecoy final : public TapSkillAttackObject {
  public:
    static constexpr float FootStepSoundSpan = 24.0f;
    static constexpr float MaxParticleSpeed = 7.5f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               engine::Vector3 goalPosition, float explosionStartDelay, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;

    // Arms the footstep countdown when it is idle.
    void RequestPlayFootStepSound();

    engine::Vector3 GoalPosition() const { return goalPosition; }
    float ExplosionStartDelay() const { return explosionStartDelay; }
    bool HasReachedGoal() const { return reachedGoal_; }

    // Template fields.
    engine::ObjectRef<engine::GameObject> imageObject;
    engine::ObjectRef<engine::ParticleSystem> blinkingParticle;
    engine::ObjectRef<engine::ParticleSystem> blinkingGlowParticle;

  private:
    void SetSpriteDirection();
    void SetAnimationTrigger(int animHash);
    bool DoesTriggerExist(int triggerHash) const;
    void GenerateExplostion();
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> MoveToTargetPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> FootStepSoundLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> CountdownWaitAsync(float halfDuration, engine::CancellationToken cancel);
    engine::Task<void> PlayCountdownSeAsync(engine::CancellationToken cancel);
    // The glow's phase in its cycle, 0 without a glow.
    float GlowPhase() const;
    std::vector<engine::ParticleSystem*> AllParticles() const;

    engine::Vector3 goalPosition;
    float explosionStartDelay = 0.0f;
    engine::ObjectRef<engine::SpriteAnimator> myAnimator;
    int lastSpriteAnimHash = -1;
    float footStepSoundWaitFrame = 0.0f;
    bool reachedGoal_ = false;
};
