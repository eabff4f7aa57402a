/*
 * Drives a two-phase stationary attack on top of AttackSkillCommonBase. Setup must come before
 * Play, because it stores the timing and second-phase values and connects the colliders that Play
 * switches on. Play then starts a coroutine that moves through the phases by frame delays and
 * finally returns the object through Disappear.
 */
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"

#include "engine/anim/SpriteAnimator.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/player/skills/SkillManager.h"

void AttackSkillRock::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                            float shieldDamageRate, const PlayerSkillProcessRock::ExtraParam& extraParam) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
    extraParam_ = extraParam;
    // The collider callbacks hold a checked reference instead of this, so a late trigger on a
    // destroyed rock does nothing.
    engine::ObjectRef<AttackSkillRock> self(this);
    auto hit = [self](engine::Collider2D& other) {
        if (AttackSkillRock* rock = self.Get()) rock->OnHitTrigger(other);
    };
    for (CommonAdditionalCollider* collider : {damageCollider.Get(), secondHitCollider.Get()})
        if (collider) collider->Setup(hit, hit, nullptr);
    // The first phase hits with damage type None; AttackAsync puts in the configured type when the
    // second phase begins.
    OverrideDamageType(DamageDefs::Enemy::None);
}

void AttackSkillRock::Reset() {
    AttackSkillCommonBase::Reset();
    extraParam_ = {};
}

void AttackSkillRock::Play() {
    AttackSkillCommonBase::Play();
    // The base Play may already have released the object, and then no collider or coroutine may be
    // started.
    if (IsReleased()) return;
    EnableColliders(true, false);
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillRock::EnableColliders(bool first, bool second) {
    if (CommonAdditionalCollider* collider = damageCollider.Get()) collider->EnableCollider(first);
    if (CommonAdditionalCollider* collider = secondHitCollider.Get()) collider->EnableCollider(second);
}

engine::Task<void> AttackSkillRock::AttackAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(extraParam_.Until2ndAttackStartDelayFrame, cancel);
    if (engine::SpriteAnimator* anim = animator.Get()) anim->SetTrigger(HashBootTrigger);
    if (SkillManager* skills = SkillManager::Instance()) attackUid = skills->GetAttackUid();
    // The first collider stays on, so the second phase covers both areas.
    EnableColliders(true, true);
    OverrideDamage(playerAttackPower, extraParam_.SecondAttackDamageRate, 0);
    OverrideDamageType(extraParam_.SecondAttackDamageType);
    if (extraParam_.LandedDamageRate > 0.0f) ActivateLandedDamage(extraParam_.LandedDamageRate);
    // lifeTime counts from Play, so the first delay is subtracted: with 300 frames of life and a
    // delay of 90, the second phase lasts 210.
    co_await DelayFrameByActionDeltaTime(lifeTime - extraParam_.Until2ndAttackStartDelayFrame, cancel);
    EnableColliders(false, false);
    if (engine::SpriteAnimator* anim = animator.Get()) anim->SetTrigger(HashEndTrigger);
    co_await DelayFrameByActionDeltaTime(FadeoutFrame, cancel);
    Disappear();
}
