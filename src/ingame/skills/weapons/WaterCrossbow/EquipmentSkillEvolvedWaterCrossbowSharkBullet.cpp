/*
 * Adds a one-time hit callback and a picture flip to the common bullet: Setup stores both, Play
 * applies the flip, the damage hook leads to OnHitCollider, and Reset clears both before the next
 * use.
 */
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowSharkBullet.h"

#include "engine/object/Transform.h"
#include "ingame/skills/weapons/WaterCrossbow/WaterCrossbowFlip.h"

void EquipmentSkillEvolvedWaterCrossbowSharkBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                                          float playerAttackPower,
                                                          float playerShieldDamageRate, float angle,
                                                          bool reverse, OnHitSharkBullet onHit) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, true,
                                   false, false, true, nullptr, nullptr, false);
    // The hook is handed the bullet itself, so the lambda captures nothing and casts self back to
    // this class to reach the stored callback.
    onDamage = [](AttackSkillObject& self, EnemyObject& enemy) {
        static_cast<EquipmentSkillEvolvedWaterCrossbowSharkBullet&>(self).OnHitCollider(self, enemy);
    };
    requireReverseTexture = reverse;
    onHitSharkBullet = std::move(onHit);
}

void EquipmentSkillEvolvedWaterCrossbowSharkBullet::Reset() {
    AttackSkillCommonBullet::Reset();
    // Emptying the callback also lets go of whatever it captured, so nothing from this shot
    // carries over.
    onHitSharkBullet = nullptr;
    requireReverseTexture = false;
}

void EquipmentSkillEvolvedWaterCrossbowSharkBullet::Play() {
    AttackSkillCommonBullet::Play();
    if (IsReleased()) return;
    FlipWaterCrossbowPicture(flipParticleRenderer, requireReverseTexture);
}

void EquipmentSkillEvolvedWaterCrossbowSharkBullet::OnHitCollider(AttackSkillObject&, EnemyObject&) {
    // Only the first enemy calls back: the callback is taken out before it runs.
    const OnHitSharkBullet onHit = std::move(onHitSharkBullet);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
    // a second enemy could still find something to call.
    onHitSharkBullet = nullptr;
    if (onHit) onHit(transform()->position(), damageHitAngle, requireReverseTexture);
}
