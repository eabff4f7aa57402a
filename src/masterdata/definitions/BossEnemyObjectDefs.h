#pragma once
// How a boss picks the player it hates: the target_type of its attack rows.

namespace BossEnemyObjectDefs {

enum class TargetType : int {
    None = 0,
    NearPlayer = 1,
    WeakPlayer = 2,
    Random = 3,
    AllPlayers = 4,
    RandomPositions = 5,
    DistantPlayer = 6,
};

}  // namespace BossEnemyObjectDefs
