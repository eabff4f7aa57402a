/*
 * Runs a bomb's walk, footsteps, countdown and beeps as separate coroutines that meet through
 * shared state. The walk arms footStepSoundWaitFrame on each step that does not arrive, and the
 * footstep loop runs it down and plays the sound. The countdown starts the blinking and speeds up
 * the particle systems, while the beep loop takes its timing from the glow system's own clock.
 * Reset puts the goal, the footstep count, the arrival flag and the particle speeds back for the
 * next use.
 */
#include "ingame/tap/framework/TapSkillWalkingBomb.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "ingame/player/PlayerCamera.h"

namespace {

using engine::PlayerLoopTiming;

}  // namespace

void TapSkillWalkingBomb::RequestPlayFootStepSound() {
    // Zero means idle, so a request made while a count is running leaves it alone. The walk asks
    // on each step, and restarting the count each time would keep pushing the sound back.
    if (footStepSoundWaitFrame == 0.0f) footStepSoundWaitFrame = FootStepSpan();
}

engine::Task<void> TapSkillWalkingBomb::FootStepSoundLoopAsync(engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested()) {
        co_await engine::WaitUntil([this] { return footStepSoundWaitFrame != 0.0f; },
                                   PlayerLoopTiming::Update, cancel);
        while (footStepSoundWaitFrame != 0.0f) {
            footStepSoundWaitFrame -= GetActionDT();
            if (footStepSoundWaitFrame < 0.0f) {
                PlaySound(FootStepSound());
                // Back to idle, so the next step of the walk can arm the count again.
                footStepSoundWaitFrame = 0.0f;
                break;
            }
            co_await engine::Yield(PlayerLoopTiming::Update, cancel);
        }
    }
}

engine::Task<void> TapSkillWalkingBomb::MoveToTargetPositionAsync(engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested()) {
        // The length of this pass's step in world units; levelParams must be set before the walk
        // starts.
        const float step = GetActionDT() * levelParams->SpeedRate();
        const engine::Vector3 position = transform()->position();
        const engine::Vector3 toGoal = goalPosition - position;
        const float distance = toGoal.magnitude();
        // A goal within one step is taken exactly, which stops overshooting and also keeps a
        // distance of zero out of the division. With a step of 0.5, a goal 0.3 away is reached
        // now, while one 2 away is approached by a quarter of toGoal.
        transform()->SetPosition(distance <= step ? goalPosition : position + toGoal * (step / distance));
        // The engine's vector equality.
        if ((goalPosition - transform()->position()).sqrMagnitude() < 9.9999994e-11f) {
            // Arrival returns before the footstep request below, so the last step arms no sound.
            reachedGoal_ = true;
            co_return;
        }
        RequestPlayFootStepSound();
        co_await NextUnpausedPass(PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> TapSkillWalkingBomb::CountdownWaitAsync(float halfDuration,
                                                           engine::CancellationToken cancel) {
    if (engine::ParticleSystem* blinking = blinkingParticle.Get()) blinking->Play();
    co_await DelayFrameByActionDeltaTime(halfDuration, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    // Looked up again after the wait, since the reference may have emptied meanwhile; the ramp
    // then starts from 1.
    const engine::ParticleSystem* blinking = blinkingParticle.Get();
    const float initialSpeed = blinking ? blinking->main.simulationSpeed : 1.0f;
    const std::vector<engine::ParticleSystem*> systems = CountdownParticles();
    float elapsed = 0.0f;
    while (elapsed < halfDuration) {
        elapsed += GetActionDT();
        // The clamp holds the final speed at MaxParticleSpeed when the last pass runs past
        // halfDuration. From a speed of 1, with halfDuration 60 and elapsed 30, t is 0.5 and the
        // speed 1 + 6.5 * 0.5 = 4.25. A halfDuration of zero never enters the loop, so it is not
        // divided by.
        const float t = std::clamp(elapsed / halfDuration, 0.0f, 1.0f);
        for (engine::ParticleSystem* system : systems)
            system->main.simulationSpeed = initialSpeed + (MaxParticleSpeed - initialSpeed) * t;
        co_await NextUnpausedPass(PlayerLoopTiming::FixedUpdate, cancel);
    }
    if (engine::ParticleSystem* stopped = blinkingParticle.Get()) stopped->Stop();
}

engine::Task<void> TapSkillWalkingBomb::PlayCountdownSoundAsync(engine::CancellationToken cancel) {
    co_await engine::WaitUntil(
        [this] {
            const engine::ParticleSystem* blinking = blinkingParticle.Get();
            return blinking && blinking->isPlaying();
        },
        PlayerLoopTiming::FixedUpdate, cancel);
    while (!cancel.IsCancellationRequested()) {
        // The beep falls in the middle of the glow cycle. The second wait holds until the phase
        // has dropped below 0.4, which happens when the next cycle begins; without it the same
        // window would beep on pass after pass.
        co_await engine::WaitUntil(
            [this] {
                const float phase = GlowPhase();
                return phase >= 0.4f && phase <= 0.6f;
            },
            PlayerLoopTiming::FixedUpdate, cancel);
        PlayBlinkSound();
        co_await engine::WaitUntil([this] { return GlowPhase() < 0.4f; }, PlayerLoopTiming::FixedUpdate,
                                   cancel);
    }
}

float TapSkillWalkingBomb::GlowPhase() const {
    const engine::ParticleSystem* glow = blinkingGlowParticle.Get();
    // A phase of 0 lies outside the beep window, so a missing glow or one without a duration keeps
    // the beeps silent.
    if (!glow || glow->main.duration <= 0.0f) return 0.0f;
    return glow->time() / glow->main.duration;
}

void TapSkillWalkingBomb::PlaySound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) {
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(kind);
}

void TapSkillWalkingBomb::ShakeCamera() {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->Shake(PlayerCamera::ShakePower::Medium);
}

void TapSkillWalkingBomb::Reset() {
    TapSkillAttackObject::Reset();
    goalPosition = engine::Vector3::zero;
    footStepSoundWaitFrame = 0.0f;
    reachedGoal_ = false;
    // The countdown leaves its systems at the raised speed, which would otherwise carry over into
    // the next use.
    for (engine::ParticleSystem* system : CountdownParticles())
        system->main.simulationSpeed = 1.0f;
}
