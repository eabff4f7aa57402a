/*
 * Adds a spin to the common bullet's flight. Setup keeps the turn rate, Play starts a loop that
 * turns the graphics child until the bullet is released or the player is destroyed, and Reset
 * clears the rate before the next use.
 */
#include "ingame/skills/weapons/PineappleWand/EquipmentSkillPineappleWandBullet.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"

void EquipmentSkillPineappleWandBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                              float playerAttackPower, float playerShieldDamageRate,
                                              float angle, float spin, OnDisappeared onDestroyCallback) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, true,
                                   false, false, true, nullptr, std::move(onDestroyCallback), false);
    rotationDegreePerFrame = spin;
}

void EquipmentSkillPineappleWandBullet::Reset() {
    rotationDegreePerFrame = 0.0f;
    AttackSkillCommonBullet::Reset();
}

void EquipmentSkillPineappleWandBullet::Play() {
    AttackSkillCommonBullet::Play();
    // The base Play may already have released the bullet, and a released bullet must not start a
    // spin loop.
    if (IsReleased()) return;
    for (const auto& ref : alphaParticles)
        if (engine::ParticleSystem* trail = ref.Get()) SetAlphaForTrailParticle(*trail, baseAlpha);
    if (rotationDegreePerFrame != 0.0f)
        RotationBuleltLoopAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> EquipmentSkillPineappleWandBullet::RotationBuleltLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        if (engine::Transform* graphics = offsetTransform.Get()) {
            // Adding 360 before the remainder turns a small negative angle positive: -90 reads as
            // 270. The sum written back is not wrapped, so 350 plus 20 is set as 370 and reads as
            // 10 on the next step.
            const float current = std::fmod(graphics->localEulerAngles().z + 360.0f, 360.0f);
            graphics->SetLocalEulerAngles(
                engine::Vector3(0.0f, 0.0f, current + GetActionDT() * rotationDegreePerFrame));
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
