#pragma once
// The direction of the forced move with which a spawned enemy enters (appear_direction); the
// enemy core's EnemyForceMoveAppearProcesser (the system's spelling) brings it in with `using`.
namespace EnemyForceMoveAppearProcesserDefs {

enum class DirectionKind : int {
    None = 0,
    Down = 1,
    Up = 2,
    Right = 3,
    Left = 4,
    TargetPos = 5,
    AutoSetting = 6,
};

}  // namespace EnemyForceMoveAppearProcesserDefs
