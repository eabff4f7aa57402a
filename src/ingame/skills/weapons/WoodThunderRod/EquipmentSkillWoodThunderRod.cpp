/*
 * Runs a bolt that keeps a fixed angle while its anchor, either the player or a ball, may move.
 * Setup chooses the player's anchor and FollowBall a ball's; Follow then places the bolt at once
 * or from FixedUpdate. Contacts are turned into delayed hits by WaitOnTrigger.
 */
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillWoodThunderRod.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

void EquipmentSkillWoodThunderRod::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                         float shieldDamageRate, float angle, bool player, float offset,
                                         OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(false, false);
    damageHitAngle = angle;
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    isPlayer = player;
    shotOffset = offset;
    onDisappeared = std::move(disappeared);
}

void EquipmentSkillWoodThunderRod::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * levelParams->ScaleRate());
    // Only the drawn rotation has the extra 90 degrees (an angle of 45 turns it to 135); Follow
    // uses the plain angle for the offset.
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle + 90.0f));
    SetAlphaRederers();
    DisappearByFrameTime(levelParams->LifeTime(), CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillWoodThunderRod::Reset() {
    AttackSkillObject::Reset();
    isPlayer = false;
    shotOffset = 0.0f;
    ballTransform = {};
    ballOffset = engine::Vector3::zero;
}

void EquipmentSkillWoodThunderRod::FollowBall(engine::Transform* ball, engine::Vector3 offset) {
    // CreateThunderForBall calls this before Setup, so isPlayer must still be false from Reset, or
    // Follow would look for the player instead of the ball.
    ballTransform = engine::ObjectRef<engine::Transform>(ball);
    ballOffset = offset;
    Follow();
}

void EquipmentSkillWoodThunderRod::Follow() {
    // If the anchor is gone, the bolt stays at its last position until something else ends it.
    if (isPlayer) {
        if (const ::Player* owner = Player())
            transform()->SetPosition(owner->GetCenterPosition() +
                                     MathMisc::AngleToDirection(damageHitAngle) * shotOffset);
    } else if (const engine::Transform* ball = ballTransform.Get()) {
        transform()->SetPosition(ball->position() + ballOffset);
    }
}

void EquipmentSkillWoodThunderRod::FixedUpdate() {
    if (IsReleased() || !levelParams) return;
    Follow();
}

void EquipmentSkillWoodThunderRod::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsReleased()) return;
    if (other.gameObject()->CompareTag("Wall")) {
        Disappear();
        return;
    }
    // Each contact starts its own wait. The collider is passed as a handle because it may be
    // destroyed before the wait is over.
    WaitOnTrigger(engine::ObjectRef<engine::Collider2D>(&other), CancelByReleaseSelfOrDestroyPlayerToken())
        .Forget();
}

engine::Task<void> EquipmentSkillWoodThunderRod::WaitOnTrigger(engine::ObjectRef<engine::Collider2D> collider,
                                                               engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(HitDelayFrame, cancel);
    if (engine::Collider2D* still = collider.Get(); still && !IsReleased()) OnTriggerCommon(*still, *this);
}
