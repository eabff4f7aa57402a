/*
 * Turns a lent attack object into one slash that rides on its owner. Setup stores the facing and
 * Play turns the object by it once, so Setup has to come first; from then on only the position is
 * renewed, and an owner who turns round mid-slash does not turn the slash. Reset puts back what
 * Setup changed.
 */
#include "ingame/skills/weapons/WaterSword/EquipmentSkillWaterSwordSlashAttack.h"

#include "engine/render/ParticleSystem.h"
#include "engine/task/Waits.h"
#include "ingame/skills/weapons/WaterSword/WaterSwordSlashPlacement.h"

void EquipmentSkillWaterSwordSlashAttack::Setup(int playerId, float playerAttackPower,
                                                float playerShieldDamageRate,
                                                const ::Skill::LevelParams* param, float angle,
                                                HorizontalDirection dir, float slashEffectSpeedRatio) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, false,
                                 true, false, true, nullptr, nullptr, false);
    playerHorizontalDir = dir;
    // A ratio of 1 or less writes nothing, so a row without versatile parameters, which yields 0,
    // plays at normal speed instead of freezing the particles.
    if (slashEffectSpeedRatio > 1.0f)
        for (const auto& ref : particles)
            if (engine::ParticleSystem* system = ref.Get())
                system->main.simulationSpeed = slashEffectSpeedRatio;
}

void EquipmentSkillWaterSwordSlashAttack::Play() {
    AttackSkillCommonBase::Play();
    // The base Play can leave the object released, and a released slash must not start following.
    if (IsReleased()) return;
    WaterSwordSlashPlacement::ApplyAngle(
        *this, damageHitAngle, playerHorizontalDir, offset.Get(),
        {engine::Vector3(0.0f, -180.0f, 90.0f), engine::Vector3(0.0f, 180.0f, 90.0f)});
    // Needed because the loop waits for a fixed step before it places the slash for the first
    // time.
    WaterSwordSlashPlacement::PlaceOnOwner(*this);
    FollowOwnerAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillWaterSwordSlashAttack::Reset() {
    AttackSkillCommonBase::Reset();
    playerHorizontalDir = HorizontalDirection::Left;
    // Setup writes the speed only above 1, so without this a later use at a ratio of 1 would keep
    // the old, faster speed.
    for (const auto& ref : particles)
        if (engine::ParticleSystem* system = ref.Get()) system->main.simulationSpeed = 1.0f;
}

engine::Task<void> EquipmentSkillWaterSwordSlashAttack::FollowOwnerAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        WaterSwordSlashPlacement::PlaceOnOwner(*this);
    }
}
