#include "ingame/enemies/core/EnemySpawnProcesser.h"

#include "masterdata/tables/SpawnerTables.h"

void EnemySpawnProcesser::Setup(int mapId, int spawnerId, const KorvoMasterData::MasterEnemySpawner& row,
                                std::uint32_t seed) {
    spawnerMaster = &row;
    MapId = mapId;
    SpawnerId = spawnerId;
    RandomSeed = seed;
}

int EnemySpawnProcesser::GetQuestAreaUID() const {
    return spawnerMaster ? spawnerMaster->quest_area_uid : 0;
}
