#pragma once
// Knockback types of enemies.

namespace EnemyObjectDefs {

// The id of a knockback row. BuffKnockbackMax is a second name for Large.
enum class KnockbackType : int {
    None = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
    KnockbackByBomb = 4,
    BuffKnockbackMax = 3,
};

}  // namespace EnemyObjectDefs
