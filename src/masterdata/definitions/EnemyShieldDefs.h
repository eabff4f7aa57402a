#pragma once
// The cases of damage against enemy shields.

namespace EnemyShieldDefs {

// The id of a shield damage-rate row.
enum class DamageRateType : int {
    Advantageous = 1,
    Disadvantageous = 2,
    Even = 3,
    ShiledReduceRate = 4,
};

}  // namespace EnemyShieldDefs
