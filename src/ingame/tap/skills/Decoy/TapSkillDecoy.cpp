/*
 * Walks a decoy to its goal, counts down and swaps it for an explosion. Setup stores the goal and
 * the delay; Play finds the animator and starts two tasks on one cancel token, the footstep loop
 * and AttackAsync, which takes the walk, the countdown and the explosion in turn. Reset clears the
 * animator, the delay and the last trigger, so that the next use looks them up or sets them
 * afresh.
 */
#include "ingame/tap/skills/Decoy/TapSkillDecoy.h"

#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoyProcess.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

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
    // Has to come before SetAnimationTrigger below, which fires nothing without an animator.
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

KorvoAudioDefinition::InGamePlayerSound::Kind TapSkillDecoy::FootStepSound() const {
    return SoundKind::TapSkill_SetDocy;
}

std::vector<engine::ParticleSystem*> TapSkillDecoy::CountdownParticles() const {
    return gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void TapSkillDecoy::PlayBlinkSound() {
    PlaySound(SoundKind::TapSkill_DecoyBlink);
}

// Flips the drawing when the goal is level with or right of the decoy: from x 2 to a goal at 5 the
// difference is 3, so a scale of 1 becomes -1. It negates the scale it finds, so a second call in
// one use would turn the drawing back.
void TapSkillDecoy::SetSpriteDirection() {
    engine::Vector3 scale = transform()->localScale();
    if (!(goalPosition.x - transform()->position().x < 0.0f)) scale.x = -scale.x;
    transform()->SetLocalScale(scale);
}

void TapSkillDecoy::SetAnimationTrigger(int animHash) {
    // Asking again for the trigger last set does nothing, so the running animation is not
    // triggered anew.
    if (animHash == lastSpriteAnimHash) return;
    engine::SpriteAnimator* animator = myAnimator.Get();
    if (animator && DoesTriggerExist(animHash)) {
        animator->SetTrigger(animHash);
        lastSpriteAnimHash = animHash;
    } else {
        // -1 stands for no trigger set, so a later request for the same hash is tried again
        // instead of being skipped.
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
    // Each wait is followed by this check, because a decoy released meanwhile must not go on to
    // explode.
    if (cancel.IsCancellationRequested()) co_return;
    SetAnimationTrigger(hashToIdle);
    PlayCountdownSoundAsync(cancel).Forget();
    // The wait gets half the stored delay: 4 becomes 2. The countdown sound started above runs
    // alongside it on the same token.
    co_await CountdownWaitAsync(explosionStartDelay * 0.5f, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    PlaySound(SoundKind::TapSkill_DecoyExplosion);
    // Must precede Disappear, since it reads this object's position, row and attack values.
    GenerateExplostion();
    ShakeCamera();
    Disappear();
}

void TapSkillDecoy::GenerateExplostion() {
    const Skill::LevelParams* row =
        levelParams ? TapSkillDecoyProcess::ExplosionParams(*levelParams) : nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Without an explosion row or a manager no explosion object appears, though the sound, the
    // camera shake and the disappearance still happen.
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
    TapSkillWalkingBomb::Reset();
    myAnimator = {};
    explosionStartDelay = 0.0f;
    lastSpriteAnimHash = -1;
}
