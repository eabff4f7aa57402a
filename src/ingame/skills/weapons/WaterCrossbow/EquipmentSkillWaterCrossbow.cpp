/*
 * Adds only a picture flip to the common bullet: Setup stores it, Play applies it and Reset clears
 * it.
 */
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillWaterCrossbow.h"

#include "ingame/skills/weapons/WaterCrossbow/WaterCrossbowFlip.h"

void EquipmentSkillWaterCrossbow::Setup(int playerId, const ::Skill::LevelParams* param,
                                        float playerAttackPower, float playerShieldDamageRate, float angle,
                                        bool reverse) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, true,
                                   false, false, true, nullptr, nullptr, false);
    requireReverseTexture = reverse;
}

void EquipmentSkillWaterCrossbow::Reset() {
    AttackSkillCommonBullet::Reset();
    requireReverseTexture = false;
}

void EquipmentSkillWaterCrossbow::Play() {
    AttackSkillCommonBullet::Play();
    // The base Play can leave the bullet released, and then its picture must not be touched.
    if (IsReleased()) return;
    FlipWaterCrossbowPicture(flipParticleRenderer, requireReverseTexture);
}
