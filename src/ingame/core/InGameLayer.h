/*
 * Names the physics layers twice, as a number for APIs that take one layer and as a single bit for
 * those that take a set, and answers two questions about enemy layers. The two enums are written
 * out by hand, so a layer added or renumbered in one must be changed in the other.
 */
#pragma once
// Physics layer numbers of the in-game scene and their one-bit masks (layers 0 and 3 unnamed).
#include <cstdint>

class InGameLayer {
  public:
    enum class Value : int {
        TransparantFX = 1,
        IgnoreRayCast = 2,
        Water = 4,
        UI = 5,
        Enemy = 6,
        Player = 7,
        Wall = 8,
        Ditch = 9,
        // Two bodies on this layer pass through each other by the collision table.
        FlyingEnemy = 10,
        PlayerBullet = 11,
        EnemyBullet = 12,
        EnemySlowDownArea = 13,
        __Unused__ = 14,
        PlayerItemPicker = 15,
        DropItem = 16,
        // The collision test handles this layer before its table of ignored pairs: it meets Wall
        // and nothing else.
        OnlyWallHit = 17,
        Bomb = 18,
        PlayerBarrier = 19,
        PlayerDamageCollision = 20,
        EnemyBlowup = 21,
        BreakableObject = 22,
        PlayerBulletWallThrough = 23,
        PlayerFriendlyFireBullet = 24,
        EnemyAttackSign = 25,
        // Unlike FlyingEnemy, bodies here collide with each other and with FlyingEnemy, since the
        // table of ignored pairs lists neither pair.
        NonOverlapFlyingEnemy = 26,
        OverlapableEnemy = 27,
        OnlyWallAndBarrierHit = 28,
        EnemyGroundBullet = 29,
        BurstEnemyBlowup = 30,
    };

    // 1 << the layer of the same name.
    enum class Mask : std::int32_t {
        TransparantFX = std::int32_t{1} << 1,
        IgnoreRayCast = std::int32_t{1} << 2,
        Water = std::int32_t{1} << 4,
        UI = std::int32_t{1} << 5,
        Enemy = std::int32_t{1} << 6,
        Player = std::int32_t{1} << 7,
        // For example Wall is layer 8, so its mask is 256.
        Wall = std::int32_t{1} << 8,
        Ditch = std::int32_t{1} << 9,
        FlyingEnemy = std::int32_t{1} << 10,
        PlayerBullet = std::int32_t{1} << 11,
        EnemyBullet = std::int32_t{1} << 12,
        EnemySlowDownArea = std::int32_t{1} << 13,
        __Unused__ = std::int32_t{1} << 14,
        PlayerItemPicker = std::int32_t{1} << 15,
        DropItem = std::int32_t{1} << 16,
        OnlyWallHit = std::int32_t{1} << 17,
        Bomb = std::int32_t{1} << 18,
        PlayerBarrier = std::int32_t{1} << 19,
        PlayerDamageCollision = std::int32_t{1} << 20,
        EnemyBlowup = std::int32_t{1} << 21,
        BreakableObject = std::int32_t{1} << 22,
        PlayerBulletWallThrough = std::int32_t{1} << 23,
        PlayerFriendlyFireBullet = std::int32_t{1} << 24,
        EnemyAttackSign = std::int32_t{1} << 25,
        NonOverlapFlyingEnemy = std::int32_t{1} << 26,
        OverlapableEnemy = std::int32_t{1} << 27,
        OnlyWallAndBarrierHit = std::int32_t{1} << 28,
        EnemyGroundBullet = std::int32_t{1} << 29,
        // The highest bit that keeps a 32-bit signed mask positive; layer 31 would land on the
        // sign bit.
        BurstEnemyBlowup = std::int32_t{1} << 30,
    };

    // The Enemy layer: enemies check for leaving the map only while on it.
    static bool IsHitWallEnemy(int layer) { return layer == static_cast<int>(Value::Enemy); }
    // FlyingEnemy and NonOverlapFlyingEnemy.
    static bool IsFlying(Value layer) {
        return layer == Value::FlyingEnemy || layer == Value::NonOverlapFlyingEnemy;
    }
};
