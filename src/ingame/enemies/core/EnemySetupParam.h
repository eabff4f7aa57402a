#pragma once
// The record a spawner hands to the map object for a new enemy, which passes it to the enemy's
// setup (EnemyObject::SetupParam).
#include <cstdint>
#include <optional>

#include "ingame/core/AreaBoundsInt.h"

namespace KorvoMasterData {
class MasterEnemySpawner;
}
class IEnemyMapHost;
class EnemySpawnProcesser;
class EnemyShield;
class MyRandom;
class Player;

struct EnemySetupParam {
    int masterdataEnemyId = 0;
    IEnemyMapHost* mapObj = nullptr;
    int spawnerId = 0;
    std::uint16_t newEnemyId = 0;
    // The enemy's number within its play, from 1.
    int spawnSequenceId = 0;
    int enemyLevel = 1;
    bool isSubjectToDefeatRate = false;
    int coin = 0;
    int healPercent = 0;
    const KorvoMasterData::MasterEnemySpawner* spawnerMaster = nullptr;
    // The spawner's generator: the enemy draws its tap-item chance from it during setup. None for
    // an enemy made outside a spawner (no draw).
    MyRandom* myRandom = nullptr;
    std::optional<AreaBoundsInt> moveAreaBounds;
    // Shared by all enemies of the spawner; none without a shield.
    const EnemyShield* shieldInfo = nullptr;
    EnemySpawnProcesser* parentProcesser = nullptr;
    int playCount = 0;
    Player* targetPlayer = nullptr;
    // Battle-clock frames the enemy was already due when made (network play, a device catching
    // up); its life counts start there.
    float ageFrames = 0.0f;
};
