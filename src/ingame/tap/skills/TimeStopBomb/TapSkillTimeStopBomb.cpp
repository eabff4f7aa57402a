/*
 * Carries one rabbit from its start to the burst as a chain of tasks. Setup must run before Play,
 * because Play already reads the goal to choose the facing, and the countdown length and final
 * scale come from Setup too. Play starts the footstep loop and AttackAsync under one cancellation
 * token. AttackAsync waits for the walk, the fall and the countdown in turn, lets the swell and
 * the beeps run beside the countdown, and asks the process for the explosion before the rabbit
 * disappears.
 */
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBomb.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombProcess.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

void TapSkillTimeStopBomb::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                 float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                                 TapSkillTimeStopBombProcess* process, engine::Vector3 goal, float delaySec,
                                 float maximumScale, OnDisappeared disappeared) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, false,
                                true, false, timeStamp, nullptr, std::move(disappeared), false);
    tapSkillProcesser = engine::ObjectRef<TapSkillTimeStopBombProcess>(process);
    goalPosition = goal;
    explosionStartDelaySec = delaySec;
    maximumRabbitScale = maximumScale;
}

void TapSkillTimeStopBomb::Play() {
    TapSkillAttackObject::Play();
    // The base Play can leave the rabbit released; going on would start sounds and tasks on an
    // object that is already given back.
    if (IsReleased()) return;
    if (engine::ParticleSystem* blinking = blinkingParticle.Get()) blinking->Stop();
    transform()->SetLocalRotation(engine::Quaternion::identity);
    PlaySound(SoundKind::TapSkill_TimeStopBombShoot);
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    FootStepSoundLoopAsync(cancel).Forget();
    SetSpriteDirection();
    spineAccessHelper.PlaySpineAnimation(FlyingLoopAnimationName, true, true);
    RequestPlayFootStepSound();
    AttackAsync(cancel).Forget();
}

KorvoAudioDefinition::InGamePlayerSound::Kind TapSkillTimeStopBomb::FootStepSound() const {
    return SoundKind::TapSkill_TimeStopBombShoot;
}

std::vector<engine::ParticleSystem*> TapSkillTimeStopBomb::CountdownParticles() const {
    std::vector<engine::ParticleSystem*> systems;
    for (const engine::ObjectRef<engine::ParticleSystem>& ref : alphaParticles)
        if (engine::ParticleSystem* system = ref.Get()) systems.push_back(system);
    return systems;
}

void TapSkillTimeStopBomb::PlayBlinkSound() {
    // Tracked, so that the explosion can stop the beeps still sounding.
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSoundAsync(SoundKind::TapSkill_TimeStopBombBlink, 0.0f).Forget();
}

void TapSkillTimeStopBomb::SetSpriteDirection() {
    // A goal to the right leaves the model unflipped: goal x 5 and rabbit x 3 give 2 > 0, so false
    // is passed. A goal to the left or at the same x flips it.
    spineAccessHelper.FlipSpineModel(!(goalPosition.x - transform()->position().x > 0.0f));
}

engine::Task<void> TapSkillTimeStopBomb::AttackAsync(engine::CancellationToken cancel) {
    co_await MoveToTargetPositionAsync(cancel);
    if (cancel.IsCancellationRequested()) co_return;
    spineAccessHelper.PlaySpineAnimation(FallDownAnimationName, false, true);
    // Waits exactly the fall animation's own length, so the looping angry animation does not cut
    // it short.
    co_await DelaySecondByActionDeltaTime(spineAccessHelper.GetSpineAnimationDuration(FallDownAnimationName),
                                          cancel);
    if (cancel.IsCancellationRequested()) co_return;
    spineAccessHelper.PlaySpineAnimation(GetAngryAnimationName, true, true);
    ScaleUpRabbitAsync(cancel).Forget();
    PlayCountdownSoundAsync(cancel).Forget();
    // The wait takes half the countdown in frames, at 60 a second: a delay of 3 s passes 90, while
    // the swell started above runs for the full 180.
    co_await CountdownWaitAsync(explosionStartDelaySec * 60.0f * 0.5f, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->StopInGamePlayerSoundAsync(SoundKind::TapSkill_TimeStopBombBlink, -1, 0.0f).Forget();
    PlaySound(SoundKind::TapSkill_TimeStopBombExplosion);
    // Without a process the explosion is skipped, but the shake and Disappear still follow, so the
    // rabbit goes away in either case.
    if (TapSkillTimeStopBombProcess* process = tapSkillProcesser.Get())
        process->GenerateExplostion(goalPosition);
    ShakeCamera();
    Disappear();
}

engine::Task<void> TapSkillTimeStopBomb::ScaleUpRabbitAsync(engine::CancellationToken cancel) {
    const engine::Vector3 from = transform()->localScale();
    const engine::Vector3 to(maximumRabbitScale, maximumRabbitScale, maximumRabbitScale);
    const float duration = explosionStartDelaySec * 60.0f;
    float elapsed = 0.0f;
    // A delay of 0 never enters the loop, which leaves the scale as it is and avoids dividing by a
    // zero duration.
    while (elapsed < duration) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        elapsed += GetActionDT();
        // The last step can overshoot the duration, so the ratio is capped at 1. Halfway through,
        // the out-quadratic curve gives 0.75: a swell from 1 to 2 already stands at 1.75.
        const float t = engine::Easing::Evaluate(engine::Ease::OutQuad, std::min(elapsed / duration, 1.0f));
        transform()->SetLocalScale(from + (to - from) * t);
    }
}

void TapSkillTimeStopBomb::Reset() {
    TapSkillWalkingBomb::Reset();
    tapSkillProcesser = {};
    explosionStartDelaySec = 0.0f;
    maximumRabbitScale = 0.0f;
}
