#pragma once
// The effect kinds of in-game buffs.

namespace InGameBuffEffectDetailDefs {

// The id of an effect-detail row; the buff_kind of an effect-set row.
enum class Kind : int {
    None = 0,
    AttackPowerUp = 1,
    HpUp = 2,
    ReduceCT = 3,
    MoveSpeedUp = 4,
    Poison = 5,
    Burn = 6,
    DamageDown = 7,
    Stun = 8,
    TimeStop = 9,
    Restraint = 10,
    MoveSpeedDown = 11,
    DamageUp = 12,
    MarkOfThunder = 13,
    Dogify = 14,
    AttackPowerDown = 15,
    Regeneration = 16,
    OverwriteHP = 17,
    OverwriteAttackPower = 18,
    BulletDamageDown = 19,
    Frozen = 20,
    CriticalChanceUp = 21,
    OverwriteDirectDamageRateDown = 22,
    OverwriteBulletDamageRateDown = 23,
    OverwriteDirectDamageValueDown = 24,
    OverwriteBulletDamageValueDown = 25,
};

}  // namespace InGameBuffEffectDetailDefs
