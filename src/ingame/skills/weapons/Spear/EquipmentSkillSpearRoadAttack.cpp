/*
 * Runs one burning piece of road. Setup stores the row and the alpha, Play applies scale and alpha
 * and starts the timer coroutine, and the trigger handler passes each staying contact to the
 * shared hit handling.
 */
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearRoadAttack.h"

#include "engine/object/Transform.h"
#include "engine/task/Waits.h"

void EquipmentSkillSpearRoadAttack::Setup(int playerId, const ::Skill::LevelParams* levelParam,
                                          float playerAttackPower, float playerShieldDamageRate, float) {
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, levelParam->SkillKind());
    SetupSkill(playerId, playerAttackPower, playerShieldDamageRate, levelParam, true);
    SetOnTriggerSetting(false, true);
    param = levelParam;
}

void EquipmentSkillSpearRoadAttack::Reset() {
    AttackSkillObject::Reset();
    timer = 0.0f;
    param = nullptr;
}

void EquipmentSkillSpearRoadAttack::Play() {
    AttackSkillObject::Play();
    // If the object is already released after the base Play, neither the scaling nor the timer may
    // start.
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    for (const auto& ref : particles)
        if (engine::ParticleSystem* particle = ref.Get()) SetAlphaForParticle(*particle, baseAlpha);
    BurnAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillSpearRoadAttack::OnTriggerStay2D(engine::Collider2D& other) {
    OnTriggerCommon(other, *this);
}

engine::Task<void> EquipmentSkillSpearRoadAttack::BurnAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsPause()) continue;
        timer += GetActionDT();
        // The comparison is strict: with a LifeTime of 60 and steps of 1, the piece disappears on
        // the 61st step. Reset clears param, hence the null check.
        if (param && timer > param->LifeTime()) {
            Disappear();
            co_return;
        }
    }
}
