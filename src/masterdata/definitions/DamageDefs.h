#pragma once
// Damage types dealt to enemies and to players.

namespace DamageDefs {

// A damage type dealt to enemies; the id of its enemy damage-type row.
enum class Enemy : int {
    None = 0,
    Direct = 1,
    Shot = 2,
    BlowUpByBomb = 3,
    BlowUpByExSpear = 4,
    Flames = 5,
    PushUp = 6,
    BlowUpByBurstAttack = 7,
    WaterBarrier = 8,
    BlowUpByRock = 9,
    HitStop = 10,
    BlowUpByFlash = 11,
    Fear = 12,
    Bitten = 13,
    Tatsumaki = 14,
    BlowupByRevolvingSlash = 16,
    BlowupByChargingHorse = 17,
    Attraction = 18,
    MaxDamageType = 255,
};

// A damage type dealt to players; the id of its player damage-type row.
enum class Player : int {
    None = 0,
    Direct = 1,
    Shot = 2,
};

}  // namespace DamageDefs
