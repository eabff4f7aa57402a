/*
 * Runs a spark whose hit circle widens with its age. Setup records the circle's radius the first
 * time, FixedUpdate moves the radius toward MaxRadius, and Reset puts the recorded value back so
 * that the next use starts small again.
 */
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodSpark.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace {
constexpr float kSparkFrameRate = 60.0f;
constexpr float kSparkGrowthRate = 0.1f;
}  // namespace

void EquipmentSkillEvolvedWoodThunderRodSpark::Setup(int playerId, const ::Skill::LevelParams* param,
                                                     float attackPower, float shieldDamageRate,
                                                     bool destroyByWall, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, false);
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
    // Recorded once, before any growth; later uses keep this value, since Reset does not clear it.
    if (const engine::CircleCollider2D* circle = circleCollider.Get(); circle && !templateRadius)
        templateRadius = circle->radius();
}

void EquipmentSkillEvolvedWoodThunderRodSpark::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * levelParams->ScaleRate());
    SetAlphaRederers();
    DisappearByFrameTime(levelParams->LifeTime(), CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillEvolvedWoodThunderRodSpark::Reset() {
    AttackSkillObject::Reset();
    dt = 0.0f;
    if (engine::CircleCollider2D* circle = circleCollider.Get(); circle && templateRadius)
        circle->SetRadius(*templateRadius);
}

void EquipmentSkillEvolvedWoodThunderRodSpark::FixedUpdate() {
    if (IsReleased() || !levelParams) return;
    if (engine::CircleCollider2D* circle = circleCollider.Get()) {
        // The share of the remaining gap grows with dt: at dt 60 it is 60 x 0.1 / 60 = 0.1, so a
        // radius of 0.8 becomes 0.9, and from dt 600 it is 1. The first step has dt 0 and changes
        // nothing.
        const float r = circle->radius();
        circle->SetRadius(r +
                          (MaxRadius - r) * std::clamp(dt * kSparkGrowthRate / kSparkFrameRate, 0.0f, 1.0f));
    }
    dt += GetActionDT();
}
