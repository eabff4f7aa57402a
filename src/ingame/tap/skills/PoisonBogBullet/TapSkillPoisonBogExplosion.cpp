/*
 * Runs the lingering bog from its "boot" animation to its removal. Setup passes the row and attack
 * values to the common base, and Play then starts LifeAsync, which times the rest, so Setup has to
 * come first.
 */
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogExplosion.h"

#include "engine/anim/SpriteAnimator.h"

void TapSkillPoisonBogExplosion::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                       float shieldDamageRate, int fixedDamage) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, true,
                                 false, nullptr, nullptr, false);
    SetFixedDamageValue(fixedDamage);
}

void TapSkillPoisonBogExplosion::Play() {
    AttackSkillCommonBase::Play();
    // The base Play may already have released the object, and a released one must not start a life
    // timer.
    if (IsReleased()) return;
    if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger("boot");
    LifeAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapSkillPoisonBogExplosion::LifeAsync(engine::CancellationToken cancel) {
    // This wait counts frames and the later one counts seconds: a LifeTime of 180 plays "end"
    // after 180 frames and removes the bog 2 seconds after that. Without a row the wait is 0.
    co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->LifeTime() : 0.0f, cancel);
    // A cancelled wait also resumes here, when the object may be back in its pool, so nothing on
    // it may be touched.
    if (cancel.IsCancellationRequested()) co_return;
    if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger("end");
    co_await DelaySecondByActionDeltaTime(PoisonBogDissappearDeley, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    Disappear();
}
