#pragma once
// The kinds of damage players and enemies take, and how a kind acts on an enemy.
#include "masterdata/definitions/DamageDefs.h"

class Damage {
  public:
    using Enemy = DamageDefs::Enemy;
    using Player = DamageDefs::Player;
    enum class ReduceType : int { None = 0, Direct = 1, Shot = 2 };

    // Every kind but Direct, Shot and Flames.
    static bool IsActionEnemyDamage(Enemy type);
    static bool IsEnemyBurnDamage(Enemy type) { return type == Enemy::Flames; }
    static bool IsEnemyWaterBarrierDamage(Enemy type) { return type == Enemy::WaterBarrier; }
    // Direct, Shot and HitStop.
    static bool IsEnemyHitStopDamage(Enemy type);
    static bool IsBlowupByChargingHorseDamage(Enemy type) { return type == Enemy::BlowupByChargingHorse; }
    static bool IsEnemyPushUpStateDamage(Enemy type) { return type == Enemy::PushUp; }
    static bool IsEnemyFearStateDamage(Enemy type) { return type == Enemy::Fear; }
    static bool IsEnemyBittenStateDamage(Enemy type) { return type == Enemy::Bitten; }
    static bool IsEnemyTatsumakiDamage(Enemy type) { return type == Enemy::Tatsumaki; }
    static bool IsEnemyAttractionDamage(Enemy type) { return type == Enemy::Attraction; }
    // None, Direct and Shot: hits sent to the other devices in batches.
    static bool IsRPCGatherableType(Enemy type);
};
