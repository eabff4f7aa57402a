#pragma once
// The base of the tap skills' walking bombs (the decoy, the time-stop rabbit): stood upright, it
// steps SpeedRate world units an action frame to its goal, arming its footsteps at every step of
// the walk (a footstep sound once the footstep span has run down); at the goal the kind's
// countdown blinks for a first half steadily and speeds its particles up to 7.5 times over the
// second, one beep a glow cycle. Every wait runs on the pausable action clock and ends with the
// object's use.
//
// Hooks: FootStepSpan and FootStepSound are the kind's; CountdownParticles are the systems the
// countdown speeds up; PlayBlinkSound plays one beep.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

namespace engine {
class ParticleSystem;
}

class TapSkillWalkingBomb : public TapSkillAttackObject {
  public:
    static constexpr float MaxParticleSpeed = 7.5f;

    void Reset() override;

    // Arms the footstep countdown when it is idle.
    void RequestPlayFootStepSound();

    engine::Vector3 GoalPosition() const { return goalPosition; }
    bool HasReachedGoal() const { return reachedGoal_; }

    // Template fields.
    engine::ObjectRef<engine::ParticleSystem> blinkingParticle;
    engine::ObjectRef<engine::ParticleSystem> blinkingGlowParticle;

  protected:
    virtual float FootStepSpan() const = 0;
    virtual KorvoAudioDefinition::InGamePlayerSound::Kind FootStepSound() const = 0;
    virtual std::vector<engine::ParticleSystem*> CountdownParticles() const = 0;
    virtual void PlayBlinkSound() = 0;

    // Once a frame while armed; endless.
    engine::Task<void> FootStepSoundLoopAsync(engine::CancellationToken cancel);
    // Ends on the goal, which it reaches exactly.
    engine::Task<void> MoveToTargetPositionAsync(engine::CancellationToken cancel);
    // Blinks for twice the half duration (action frames), speeding up in the second half.
    engine::Task<void> CountdownWaitAsync(float halfDuration, engine::CancellationToken cancel);
    // One beep a glow cycle once the blinking plays; endless.
    engine::Task<void> PlayCountdownSoundAsync(engine::CancellationToken cancel);
    void PlaySound(KorvoAudioDefinition::InGamePlayerSound::Kind kind);
    void ShakeCamera();

    engine::Vector3 goalPosition;
    float footStepSoundWaitFrame = 0.0f;

  private:
    // The glow's phase in its cycle, 0 without a glow.
    float GlowPhase() const;

    bool reachedGoal_ = false;
};
