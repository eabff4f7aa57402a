#pragma once
// One enemy spawner of a map, on its own scene object "EnemySpawner". Partial: its wave, its
// finished flag and its processer, as the map object uses them.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"

class EnemySpawner : public engine::Behaviour {
  public:
    // A new scene object "EnemySpawner" under parent, carrying a spawner.
    static EnemySpawner* NewEnemySpawnerObject(engine::Transform* parent);

    // Makes the processer and takes the row's wave and the map id.
    void Setup(int mapId, int spawnerId, const KorvoMasterData::MasterEnemySpawner& row, std::uint32_t seed);
    // A finished spawner spawns no more.
    void StopSpawn() { finished = true; }

    int wave = 0;
    int mapId = 0;
    bool finished = false;
    std::unique_ptr<EnemySpawnProcesser> spawnerProcesser;
};
