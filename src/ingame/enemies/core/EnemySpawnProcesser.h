#pragma once
// The spawning of one enemy spawner. Partial: its spawner row and ids, which the map object
// reads; the spawning itself comes with the enemy spawners.
#include <cstdint>

namespace KorvoMasterData {
class MasterEnemySpawner;
}

class EnemySpawnProcesser {
  public:
    void Setup(int mapId, int spawnerId, const KorvoMasterData::MasterEnemySpawner& row, std::uint32_t seed);
    int GetQuestAreaUID() const;

    const KorvoMasterData::MasterEnemySpawner* spawnerMaster = nullptr;
    int MapId = 0;
    int SpawnerId = 0;
    std::uint32_t RandomSeed = 0;
};
