#pragma once
// Enumerations of the enemy core that master rows hold; EnemyManager brings them in with `using`.
namespace EnemyManagerDefs {

// The experience pieces enemies drop, smallest first (exp_piece, the ids of master_exp_pieces and
// the kinds of the experience-piece lottery).
enum class ExpPieceKind : int {
    None = 0,
    Blue = 1,
    BigBlue = 2,
    Purple = 3,
    BigPurple = 4,
    Red = 5,
    BigRed = 6,
    NumExpPieces = 7,
};

// What starts an enemy spawner (master_enemy_spawners.activate_type).
enum class SpawnerActivateType : int {
    None = 0,
    WaveProgress = 1,
    DistanceToPlayer = 2,
    ActivateWarpZone = 3,
    BlockingWall = 4,
    StrongEnemy = 5,
    SpecifiedSpawnerAllKill = 6,
    SpecifiedSpawnerAllClear = 7,
};

}  // namespace EnemyManagerDefs
