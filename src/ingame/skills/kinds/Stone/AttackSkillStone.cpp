/*
 * Moves a stone by simple integration: each fixed step lowers upSpeed by decSpeed and adds the
 * result to the height. Setup derives both from the row's speed, and Play resets the clock and
 * picks a random starting roll.
 */
#include "ingame/skills/kinds/Stone/AttackSkillStone.h"

#include "engine/math/Random.h"
#include "engine/object/Transform.h"

void AttackSkillStone::Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
                             const ::Skill::LevelParams* skillParams, float stoneHorizontalSpeed) {
    SetupSkill(playerId, playerAttackPower, playerShieldDamageRate, skillParams, false);
    SetOnTriggerSetting(false, false);
    damageHitAngle = upDamageAngle;
    // SpeedRate scales launch and slowing alike, so it changes the height and not the timing: the
    // peak comes after about 67 frame units (0.2 / 0.003), at roughly 6.7 x SpeedRate.
    upSpeed = skillParams->SpeedRate() * 0.2f;
    decSpeed = skillParams->SpeedRate() * 0.003f;
    horizontalSpeed = stoneHorizontalSpeed;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, skillParams->SkillKind());
}

void AttackSkillStone::Reset() {
    AttackSkillObject::Reset();
    timer = upSpeed = decSpeed = roll = horizontalSpeed = 0.0f;
}

void AttackSkillStone::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    timer = 0.0f;
    // Multiplies the current scale, so repeated calls without restoring it would compound.
    transform()->SetLocalScale(transform()->localScale() * scale);
    roll = engine::Random::Range(0.0f, 180.0f);
    UpdateRenderersVisibility();
}

void AttackSkillStone::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    const float dt = GetActionDT();
    timer += dt;
    if (timer > LifeFrame) {
        Disappear();
        return;
    }
    roll -= 8.0f * dt;
    upSpeed -= decSpeed * dt;
    // A speed of exactly 0 counts as falling.
    damageHitAngle = upSpeed > 0.0f ? upDamageAngle : downDamageAngele;
    transform()->SetPosition(transform()->position() + engine::Vector3(horizontalSpeed, upSpeed * dt, 0.0f));
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, roll));
}
