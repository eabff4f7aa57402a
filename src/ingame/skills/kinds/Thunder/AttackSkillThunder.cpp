/*
 * Times the thunder strikes with tasks that are cancelled when the strike is released or its
 * player destroyed. The first class leaves its collider alone and drops trigger events while
 * isEnableDamage is false; the assist class switches the collider itself. Both end by calling
 * Disappear, and Reset brings the switched state back to its resting value.
 */
#include "ingame/skills/kinds/Thunder/AttackSkillThunder.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/player/Player.h"

void AttackSkillThunder::Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                               float playerShieldDamageRate) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f, false,
                                 true, false, false, nullptr, nullptr, false);
    // The timeline starts at set-up and not in Play, so the start delay counts from here.
    ActionAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillThunder::Reset() {
    AttackSkillCommonBase::Reset();
    isEnableDamage = false;
}

void AttackSkillThunder::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // This multiplies the scale that the base's Play has already applied: a rate of 1.5 gives 2.25
    // in all.
    transform()->SetLocalScale(transform()->localScale() * scale);
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedThunder_HitExplosion
                                                           : Sound::SubSkill_Thunder_HitExplosion,
                                         0.0f, nullptr, nullptr);
    if (engine::SpriteAnimator* anim = animator.Get()) anim->SetTrigger(HashBootTrigger);
}

void AttackSkillThunder::OnTriggerEnter2D(engine::Collider2D& other) {
    // An enter event outside the window is dropped and not kept, so a collider already inside when
    // the window opens gets through only by the stay event below.
    if (isEnableDamage) AttackSkillCommonBase::OnTriggerEnter2D(other);
}

void AttackSkillThunder::OnTriggerStay2D(engine::Collider2D& other) {
    if (isEnableDamage) AttackSkillCommonBase::OnTriggerStay2D(other);
}

engine::Task<void> AttackSkillThunder::ActionAsync(engine::CancellationToken cancel) {
    const bool evolved = IsNormalEvolved();
    isEnableDamage = false;
    co_await DelayFrameByActionDeltaTime(evolved ? EvolvedAttackStartDelay : AttackStartDelay, cancel);
    isEnableDamage = true;
    // Closing the window is a task of its own because an evolved strike starts its ending while it
    // still deals damage. With LifeTime 90 it hits from frame 9 to 98, triggers "end" at 9 + 30 =
    // 39 and disappears at 99.
    DisableDamageAsync(cancel).Forget();
    co_await DelayFrameByActionDeltaTime(evolved ? lifeTime - EndEffectDuration : lifeTime, cancel);
    FinishAttackDelayAsync(cancel).Forget();
}

engine::Task<void> AttackSkillThunder::DisableDamageAsync(engine::CancellationToken cancel) {
    // The window is lifeTime frames long: its last frame is start + lifeTime - 1.
    co_await DelayFrameByActionDeltaTime(lifeTime, cancel);
    isEnableDamage = false;
}

engine::Task<void> AttackSkillThunder::FinishAttackDelayAsync(engine::CancellationToken cancel) {
    if (IsNormalEvolved()) {
        if (engine::SpriteAnimator* anim = animator.Get()) anim->SetTrigger(HashEndTrigger);
        // The wait is outside the animator check, so a strike without an animator stays just as
        // long.
        co_await DelayFrameByActionDeltaTime(EndEffectDuration, cancel);
    }
    Disappear();
}

void AttackAssistSkillEvolvedThunder::Setup(int playerId, const ::Skill::LevelParams* param,
                                            float playerAttackPower, float playerShieldDamageRate) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f, false,
                                 true, false, false, nullptr, nullptr, false);
}

void AttackAssistSkillEvolvedThunder::Reset() {
    // AttackMainAsync leaves the collider off when it finishes or is cancelled in its start delay,
    // so it is switched on again here.
    EnableAttackCollider(true);
    AttackSkillCommonBase::Reset();
}

void AttackAssistSkillEvolvedThunder::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // Unlike AttackSkillThunder, this strike starts its timeline in Play, and not at all if the
    // base has released it.
    AttackMainAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

bool AttackAssistSkillEvolvedThunder::IsAttackColliderEnabled() const {
    const engine::Collider2D* collider = attackCollider.Get();
    return collider && collider->enabled();
}

void AttackAssistSkillEvolvedThunder::EnableAttackCollider(bool enabled) {
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(enabled);
}

engine::Task<void> AttackAssistSkillEvolvedThunder::AttackMainAsync(engine::CancellationToken cancel) {
    EnableAttackCollider(false);
    co_await DelaySecondByActionDeltaTime(AttackStartDelaySecond, cancel);
    EnableAttackCollider(true);
    // This wait counts frames, while the delays before and after it count seconds.
    co_await DelayFrameByActionDeltaTime(levelParams->LifeTime(), cancel);
    EnableAttackCollider(false);
    if (engine::SpriteAnimator* anim = effectAnimator.Get()) anim->SetTrigger(HashEndTrigger);
    co_await DelaySecondByActionDeltaTime(FadeOutDuration, cancel);
    Disappear();
}
