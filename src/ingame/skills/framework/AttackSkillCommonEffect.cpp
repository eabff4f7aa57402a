/*
 * Runs a timed visual: Setup records scale, life time and alpha, then Play scales the object and
 * starts the life-time wait and the optional followers under one shared cancellation token.
 * Trackables are given after a Reset, which drops them, and before Play, which decides there
 * whether to follow.
 */
#include "ingame/skills/framework/AttackSkillCommonEffect.h"

#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"

void AttackSkillCommonEffect::Setup(int playerId, const ::Skill::LevelParams* param, float scaleRate,
                                    float effectLifeTime, bool selfDestroy, bool selfDisappearByPlayerDie) {
    SetupSkill(playerId, 0.0f, 0.0f, param, selfDisappearByPlayerDie);
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    scaleRate_ = scaleRate;
    // Written after SetupSkill so that this value, not the parameters' one, is what Play waits
    // for.
    lifeTime = effectLifeTime;
    canSelfDestroy_ = selfDestroy;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
}

void AttackSkillCommonEffect::Reset() {
    AttackSkillObject::Reset();
    scaleRate_ = 1.0f;
    canSelfDestroy_ = true;
    // A follower that still wakes after this finds no trackable and ends.
    positionTrackable.reset();
    rotationTrackable.reset();
}

void AttackSkillCommonEffect::Play() {
    AttackSkillObject::Play();
    // A released object must not be scaled or given new tasks.
    if (IsReleased()) return;
    transform()->SetLocalScale(engine::Vector3(scaleRate_, scaleRate_, scaleRate_));
    SetAlphaRederers();
    UpdateRenderersVisibility();
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    if (canSelfDestroy_) DisappearByFrameTime(lifeTime, cancel).Forget();
    if (positionTrackable) TrackPlayerPositionAsync(cancel).Forget();
    if (rotationTrackable) TrackPlayerRotationAsync(cancel).Forget();
}

engine::Task<void> AttackSkillCommonEffect::TrackPlayerPositionAsync(engine::CancellationToken cancel) {
    for (;;) {
        // Fetched anew after each wait, since the owner can vanish in between; the position is set
        // once before the first wait.
        const ::Player* owner = Player();
        if (!owner || !positionTrackable) co_return;
        transform()->SetPosition(positionTrackable->GetAttackPosition(*owner));
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillCommonEffect::TrackPlayerRotationAsync(engine::CancellationToken cancel) {
    for (;;) {
        const ::Player* owner = Player();
        if (!owner || !rotationTrackable) co_return;
        transform()->SetRotation(rotationTrackable->GetAttackRotation(*owner));
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
