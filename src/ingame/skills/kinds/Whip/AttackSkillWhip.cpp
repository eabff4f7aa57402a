/*
 * Drives a single lash from setup to disappearance. Setup stores the index, direction and volley
 * size, from which Play derives rotation, mirroring and hit angle before it starts the coroutines.
 * Those run side by side for lifetime, following and the late collider, and share one token that
 * ends with the release or the owner's destruction. Setup therefore has to come before Play.
 */
#include "ingame/skills/kinds/Whip/AttackSkillWhip.h"

#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"

void AttackSkillWhip::Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
                            const ::Skill::LevelParams* skillParams, int lashNumber, Direction direction) {
    SetupSkill(playerId, playerAttackPower, playerShieldDamageRate, skillParams, false);
    SetOnTriggerSetting(false, false);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, skillParams->SkillKind());
    attackNumber = lashNumber;
    baseDirection = direction;
    totalAttackCount = skillParams->SkillNum();
}

void AttackSkillWhip::Reset() {
    AttackSkillObject::Reset();
    attackNumber = totalAttackCount = 0;
    baseDirection = {};
}

void AttackSkillWhip::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    EnableDamageCollider(false);
    UpdateRenderersVisibility();
    // Cleared first because the next two calls build on it: one writes it only for odd lashes, the
    // other adds 180 for Left. An odd Left lash ends at 360, the same direction as 0.
    damageHitAngle = 0.0f;
    AdjustRotationByAttackNumber();
    SetFacingDirection();
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillWhip::AdjustRotationByAttackNumber() {
    const bool odd = attackNumber % 2 == 1;
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, odd ? 180.0f : 0.0f));
    if (odd) damageHitAngle = 180.0f;
}

void AttackSkillWhip::SetFacingDirection() {
    float sign = -1.0f;
    if (baseDirection == Direction::Left) {
        damageHitAngle += 180.0f;
        sign = 1.0f;
    }
    const engine::Vector3 local = transform()->localScale();
    // Multiplies the present scale, so a second call would enlarge the lash again. Local (1, 1, 1)
    // with scale 1.5 becomes (-1.5, 1.5, 1.5) for Right.
    transform()->SetLocalScale(engine::Vector3(sign * local.x * scale, local.y * scale, local.z * scale));
}

engine::Vector3 AttackSkillWhip::GetAttackPositionOffset() const {
    // With SkillNum 4 and scale 1, lashes 0 and 1 sit at 1.0, lashes 2 and 3 at 0.0.
    return engine::Vector3(
        0.0f, static_cast<float>(totalAttackCount / 2) * 0.5f - scale * static_cast<float>(attackNumber / 2),
        0.0f);
}

void AttackSkillWhip::EnableDamageCollider(bool enabled) {
    if (engine::Collider2D* collider = damageCollider.Get()) collider->SetEnabled(enabled);
}

engine::Task<void> AttackSkillWhip::AttackAsync(engine::CancellationToken cancel) {
    DisappearByFrameTime(lifeTime, cancel).Forget();
    FollowPlayerWithOffsetAsync(cancel).Forget();
    co_await DelayedColliderEnableAsync(cancel);
}

engine::Task<void> AttackSkillWhip::FollowPlayerWithOffsetAsync(engine::CancellationToken cancel) {
    if (!Player()) co_return;
    // Fixed once per use; only the owner's centre is read again at each step.
    const engine::Vector3 offset = GetAttackPositionOffset();
    for (;;) {
        const ::Player* owner = Player();
        if (!owner) co_return;
        transform()->SetPosition(owner->GetCenterPosition() + offset);
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillWhip::DelayedColliderEnableAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(ColliderEnableDelaySec, cancel);
    EnableDamageCollider(true);
}
