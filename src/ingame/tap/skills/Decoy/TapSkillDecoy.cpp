#include "ingame/tap/skills/Decoy/TapSkillDecoy.h"

#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoyProcess.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;
using engine::PlayerLoopTiming;

const int hashToWalk = engine::SpriteAnimator::StringToHash("ToWalk");
const int hashToIdle = engine::SpriteAnimator::StringToHash("ToIdle");

}  // namespace

void TapSkillDecoy::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                          float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                          engine::Vector3 goal, float delay, OnDisappeared disappeared) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, false,
                                true, false, timeStamp, nullptr, std::move(disappeared), false);
    goalPosition = goal;
    explosionStartDelay = delay;
}

void TapSkillDecoy::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    engine::GameObject* image = imageObject.Get();
    myAnimator = engine::ObjectRef<engine::SpriteAnimator>(
        image ? image->GetComponent<engine::SpriteAnimator>() : nullptr);
    if (engine::ParticleSystem* blinking = blinkingParticle.Get()) blinking->Stop();
    transform()->SetLocalRotation(engine::Quaternion::identity);
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    FootStepSoundLoopAsync(cancel).Forget();
    SetSpriteDirection();
    SetAnimationTrigger(hashToWalk);
    RequestPlayFootStepSound();
    AttackAsync(cancel).Forget();
}

void TapSkillDecoy::RequestPlayFootStepSound() {
    if (footStepSoundWaitFrame == 0.0f) footStepSoundWaitFrame = FootStepSoundSpan;
}

void TapSkillDecoy::SetSpriteDirection() {
    engine::Vector3 scale = transform()->localScale();
    if (!(goalPosition.x - transform()->position().x < 0.0f)) scale.x = -scale.x;
    transform()->SetLocalScale(scale);
}

void TapSkillDecoy::SetAnimationTrigger(int animHash) {
    if (animHash == lastSpriteAnimHash) return;
    engine::SpriteAnimator* animator = myAnimator.Get();
    if (animator && DoesTriggerExist(animHash)) {
        animator->SetTrigger(animHash);
        lastSpriteAnimHash = animHash;
    } else {
        lastSpriteAnimHash = -1;
    }
}

bool TapSkillDecoy::DoesTriggerExist(int triggerHash) const {
    const engine::SpriteAnimator* animator = myAnimator.Get();
    if (!animator) return false;
    const std::vector<std::string>& names = animator->TriggerNames();
    return std::any_of(names.begin(), names.end(), [triggerHash](const std::string& name) {
        return engine::SpriteAnimator::StringToHash(name) == triggerHash;
    });
}

engine::Task<void> TapSkillDecoy::AttackAsync(engine::CancellationToken cancel) {
    co_await MoveToTargetPositionAsync(cancel);
    if (cancel.IsCancellationRequested()) co_return;
    reachedGoal_ = true;
    SetAnimationTrigger(hashToIdle);
    PlayCountdownSeAsync(cancel).Forget();
    co_await CountdownWaitAsync(explosionStartDelay * 0.5f, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_DecoyExplosion);
    GenerateExplostion();
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->Shake(PlayerCamera::ShakePower::Medium);
    Disappear();
}

engine::Task<void> TapSkillDecoy::MoveToTargetPositionAsync(engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested()) {
        const float step = GetActionDT() * levelParams->SpeedRate();
        const engine::Vector3 position = transform()->position();
        const engine::Vector3 toGoal = goalPosition - position;
        const float distance = toGoal.magnitude();
        transform()->SetPosition(distance <= step ? goalPosition : position + toGoal * (step / distance));
        if ((goalPosition - transform()->position()).sqrMagnitude() < 9.9999994e-11f) co_return;
        RequestPlayFootStepSound();
        co_await NextUnpausedPass(PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> TapSkillDecoy::FootStepSoundLoopAsync(engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested()) {
        co_await engine::WaitUntil([this] { return footStepSoundWaitFrame != 0.0f; },
                                   PlayerLoopTiming::Update, cancel);
        while (footStepSoundWaitFrame != 0.0f) {
            footStepSoundWaitFrame -= GetActionDT();
            if (footStepSoundWaitFrame < 0.0f) {
                if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
                    sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_SetDocy);
                footStepSoundWaitFrame = 0.0f;
                break;
            }
            co_await engine::Yield(PlayerLoopTiming::Update, cancel);
        }
    }
}

engine::Task<void> TapSkillDecoy::CountdownWaitAsync(float halfDuration, engine::CancellationToken cancel) {
    engine::ParticleSystem* blinking = blinkingParticle.Get();
    if (blinking) blinking->Play();
    co_await DelayFrameByActionDeltaTime(halfDuration, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    blinking = blinkingParticle.Get();
    const float initialSpeed = blinking ? blinking->main.simulationSpeed : 1.0f;
    const std::vector<engine::ParticleSystem*> systems = AllParticles();
    float elapsed = 0.0f;
    while (elapsed < halfDuration) {
        elapsed += GetActionDT();
        const float t = std::clamp(elapsed / halfDuration, 0.0f, 1.0f);
        for (engine::ParticleSystem* system : systems)
            system->main.simulationSpeed = initialSpeed + (MaxParticleSpeed - initialSpeed) * t;
        co_await NextUnpausedPass(PlayerLoopTiming::FixedUpdate, cancel);
    }
    if (engine::ParticleSystem* stopped = blinkingParticle.Get()) stopped->Stop();
}

engine::Task<void> TapSkillDecoy::PlayCountdownSeAsync(engine::CancellationToken cancel) {
    co_await engine::WaitUntil(
        [this] {
            const engine::ParticleSystem* blinking = blinkingParticle.Get();
            return blinking && blinking->isPlaying();
        },
        PlayerLoopTiming::FixedUpdate, cancel);
    while (!cancel.IsCancellationRequested()) {
        co_await engine::WaitUntil(
            [this] {
                const float phase = GlowPhase();
                return phase >= 0.4f && phase <= 0.6f;
            },
            PlayerLoopTiming::FixedUpdate, cancel);
        if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
            sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_DecoyBlink);
        co_await engine::WaitUntil([this] { return GlowPhase() < 0.4f; }, PlayerLoopTiming::FixedUpdate,
                                   cancel);
    }
}

float TapSkillDecoy::GlowPhase() const {
    const engine::ParticleSystem* glow = blinkingGlowParticle.Get();
    if (!glow || glow->main.duration <= 0.0f) return 0.0f;
    return glow->time() / glow->main.duration;
}

std::vector<engine::ParticleSystem*> TapSkillDecoy::AllParticles() const {
    return gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void TapSkillDecoy::GenerateExplostion() {
    const Skill::LevelParams* row =
        levelParams ? TapSkillDecoyProcess::ExplosionParams(*levelParams) : nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!row || !manager) return;
    if (auto* explosion = manager->LendOrInstantiate<AttackSkillCommonStational>(
            IngameManagerDefs::LoadedObjects::TapSkillDecoyExplosion, transform()->position(),
            engine::Quaternion::identity, nullptr)) {
        explosion->Setup(PlayerId, row, playerAttackPower, playerShieldDamageRate, 0.0f, false, true, true,
                         true, nullptr, nullptr, false);
        explosion->SetFixedDamageValue(fixedDamageValue);
    }
}

void TapSkillDecoy::Reset() {
    TapSkillAttackObject::Reset();
    myAnimator = {};
    goalPosition = engine::Vector3::zero;
    explosionStartDelay = 0.0f;
    lastSpriteAnimHash = -1;
    footStepSoundWaitFrame = 0.0f;
    reachedGoal_ = false;
    for (engine::ParticleSystem* system : AllParticles())
        system->main.simulationSpeed = 1.0f;
}
