/*
 * Runs the flames' animation over one use: Setup hands the damage values to the common attack
 * base, Play starts BurnAsync, and Reset clears the ending flag for the next use.
 */
#include "ingame/tap/items/Torch/TapItemTorchFlames.h"

#include "engine/anim/SpriteAnimator.h"
#include "ingame/tap/framework/TapItemObject.h"

void TapItemTorchFlames::Setup(int playerId, const ::Skill::LevelParams& param, float attackPower,
                               float shieldDamageRate, int fixedDamage) {
    AttackSkillCommonBase::Setup(playerId, &param, attackPower, shieldDamageRate, 0.0f, false, true, true,
                                 true, nullptr, nullptr, false);
    SetFixedDamageValue(fixedDamage);
}

void TapItemTorchFlames::Play() {
    AttackSkillCommonBase::Play();
    // The object can already be released once the base Play returns, and then no burn may start.
    if (IsReleased()) return;
    BurnAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapItemTorchFlames::BurnAsync(engine::CancellationToken cancel) {
    if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger("boot");
    // A lifeTime of 300 frames waits 300 - 120 = 180 before the ending starts.
    co_await DelayFrameByActionDeltaTime(lifeTime - FinishAnimationSec * 60.0f, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    isEnding = true;
    if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger("end");
}

void TapItemTorchFlames::Reset() {
    AttackSkillCommonBase::Reset();
    isEnding = false;
}
