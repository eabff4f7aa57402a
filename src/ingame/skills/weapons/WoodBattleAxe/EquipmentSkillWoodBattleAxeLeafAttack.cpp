/*
 * Flies one shot leaf in a straight line: Setup turns the row's speed into a step per frame, Play
 * sizes the leaf and starts its life timer, and FixedUpdate adds the step along the angle fixed at
 * Setup. Setup has to come before Play, which reads the level row for scale and life time.
 */
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeLeafAttack.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"

namespace {
constexpr float kLeafFrameRate = 60.0f;
}

void EquipmentSkillWoodBattleAxeLeafAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                                  float attackPower, float shieldDamageRate, float angle,
                                                  bool destroyByWall, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, false);
    damageHitAngle = angle;
    // A SpeedRate of 6 units a second gives a step of 0.1 for each frame.
    movePerFrame = param->SpeedRate() / kLeafFrameRate;
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
}

void EquipmentSkillWoodBattleAxeLeafAttack::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * levelParams->ScaleRate());
    SetAlphaRederers();
    DisappearByFrameTime(levelParams->LifeTime(), CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillWoodBattleAxeLeafAttack::Reset() {
    AttackSkillObject::Reset();
    movePerFrame = 0.0f;
}

void EquipmentSkillWoodBattleAxeLeafAttack::FixedUpdate() {
    // Reset or a missing row leaves nothing to fly with, and a pause holds the leaf where it is.
    if (IsReleased() || IsPause() || !levelParams) return;
    // The step is per frame, so the action time has to count in frames.
    const engine::Vector3 step = MathMisc::AngleToDirection(damageHitAngle) * (GetActionDT() * movePerFrame);
    transform()->SetPosition(transform()->position() + step);
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle));
    if (engine::ParticleSystem* particle = leafParticle.Get()) particle->main.startRotation = damageHitAngle;
}
