/*
 * Sets up the thrown scythe's flight on top of the shared straight flier and keeps the extra
 * parameters it was handed until Reset.
 */
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillFlameScythe.h"

void EquipmentSkillFlameScythe::Setup(int playerId, float attackPower, float shieldDamageRate,
                                      const ::Skill::LevelParams* param, ExtraParam extra, float angle) {
    PrepareFlight();
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, true, true, false,
                                 true, nullptr, nullptr, false);
    // Follows the base Setup and hands over both speeds, the row's own and the one inside bosses.
    BeginFlight(param->SpeedRate(), extra.BossHittingSpeed, true);
    extraParam = extra;
}

void EquipmentSkillFlameScythe::Reset() {
    AttackSkillStraightFlier::Reset();
    extraParam = {};
}
