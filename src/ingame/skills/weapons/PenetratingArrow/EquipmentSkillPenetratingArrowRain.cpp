/*
 * Takes a rain patch from set-up, which starts the countdown task, through the alpha fade to its
 * disappearance; Reset restores the countdown length and the fade flag for the next use.
 */
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowRain.h"

#include "engine/object/Transform.h"

void EquipmentSkillPenetratingArrowRain::Setup(int playerId, const ::Skill::LevelParams* param,
                                               float attackPower, float shieldDamageRate) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(false, false);
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    ResetAlphaParticles(baseAlpha);
    // The task started next reads aliveFrame for its delay, so the value has to be in place first.
    aliveFrame = param->LifeTime();
    AliveAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillPenetratingArrowRain::Reset() {
    AttackSkillObject::Reset();
    aliveFrame = DefaultAliveFrame;
    fading = false;
}

void EquipmentSkillPenetratingArrowRain::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    // Multiplies the scale the object already has, so a local scale of 1.5 with a scale of 2
    // becomes 3.
    transform()->SetLocalScale(transform()->localScale() * scale);
    for (const auto& ref : alphaParticles)
        if (engine::ParticleSystem* particle = ref.Get()) SetAlphaForParticle(*particle, baseAlpha);
}

engine::Task<void> EquipmentSkillPenetratingArrowRain::AliveAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(aliveFrame, cancel);
    fading = true;
    co_await AnimeParticlesAlphaAsync(disappearingAlpha, disappearingSec, cancel);
    Disappear();
}
