#pragma once
// Enumerations of enemy spawners (master_enemy_spawners); the map's EnemySpawner brings them in
// with `using`.
namespace EnemySpawnerDefs {

// The shape of the area in which a spawner's enemies appear (appear_area_type).
enum class AppearAreaType : int {
    nNone = 0,
    nCircle = 1,
    nRect = 2,
    nLine = 3,
    nCircumference = 4,
    nRectFrameArea = 5,
};

// Whom a spawner's enemies go for (target_type).
enum class TargetType : int {
    None = 0,
    NearPlayer = 1,
    SpwanerPlayer = 2,
    TargetAngle = 3,
    TargetPosition = 4,
    CurrentPlayerOnSoloQuest = 5,
};

}  // namespace EnemySpawnerDefs
