/*
 * Plays a slash effect and opens its hit box for a window of the action time. Setup stores the hit
 * angle and facing, Play turns them into adjAngle and starts the timer, and FixedUpdate then
 * drives the box, the posture and the end. Setup has to come before Play, which reads both stored
 * values.
 */
#include "ingame/skills/kinds/Katana/AttackSkillKatana.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"

void AttackSkillKatana::Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
                              const ::Skill::LevelParams* param, float angle,
                              ::Player::HorizontalDirection dir) {
    SetupSkill(playerId, playerAttackPower, playerShieldDamageRate, param, false);
    SetOnTriggerSetting(false, false);
    damageHitAngle = angle;
    playerHorizontalDir = dir;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
}

void AttackSkillKatana::Reset() {
    AttackSkillObject::Reset();
    effect = {};
    playerHorizontalDir = ::Player::HorizontalDirection::Left;
    adjAngle = timer = 0.0f;
}

void AttackSkillKatana::Play() {
    AttackSkillObject::Play();
    // The base Play may already have released the object; nothing more is set up then.
    if (IsReleased()) return;
    effect = engine::ObjectRef<engine::ParticleSystem>(
        transform()->childCount() > 0
            ? transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>()
            : nullptr);
    // A hit angle of 30 gives -30 facing right and 210 facing left.
    adjAngle = playerHorizontalDir == ::Player::HorizontalDirection::Right ? -damageHitAngle
                                                                           : damageHitAngle + 180.0f;
    UpdateRenderersVisibility();
    if (engine::ParticleSystem* slash = effect.Get()) slash->main.startRotation = adjAngle + 60.0f;
    SetPosture();
    // The box stays shut until FixedUpdate finds the timer inside the window.
    if (engine::Collider2D* box = boxCollider.Get()) box->SetEnabled(false);
    timer = 0.0f;
}

void AttackSkillKatana::SetPosture() {
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // With adjAngle 0 the slash stands at (-1, 2.3).
    transform()->SetLocalPosition(MathMisc::AngleToDirection(adjAngle) * -1.0f +
                                  engine::Vector3(0.0f, 2.3f, 0.0f));
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, adjAngle));
}

void AttackSkillKatana::FixedUpdate() {
    if (IsReleased()) return;
    timer += GetActionDT();
    if (engine::Collider2D* box = boxCollider.Get())
        box->SetEnabled(timer >= HitStartFrame && timer <= HitEndFrame);
    SetPosture();
    const engine::ParticleSystem* slash = effect.Get();
    // Without an effect, as when there is no child, the slash goes on its first step.
    if (!slash || slash->isStopped()) Disappear();
}
