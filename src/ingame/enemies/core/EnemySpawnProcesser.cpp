#include "ingame/enemies/core/EnemySpawnProcesser.h"

#include "ingame/player/PlayerManager.h"
#include "masterdata/definitions/EnemyManagerDefs.h"
#include "masterdata/tables/SpawnerTables.h"

void EnemySpawnProcesser::Setup(int mapId, int spawnerId, const KorvoMasterData::MasterEnemySpawner& row,
                                std::uint32_t seed) {
    spawnerMaster = &row;
    MapId = mapId;
    SpawnerId = spawnerId;
    RandomSeed = seed;
    startTime = static_cast<float>(row.start_time) * 60.0f;
    wavePastFrame = 0.0f;
}

int EnemySpawnProcesser::GetQuestAreaUID() const {
    return spawnerMaster ? spawnerMaster->quest_area_uid : 0;
}

bool EnemySpawnProcesser::CheckPastActivateTime(float waveStartFrame) const {
    return spawnerMaster &&
           static_cast<EnemyManagerDefs::SpawnerActivateType>(spawnerMaster->activate_type) ==
               EnemyManagerDefs::SpawnerActivateType::WaveProgress &&
           waveStartFrame > startTime;
}

void EnemySpawnProcesser::SetWavePastFrame(float frames) {
    const PlayerManager* players = PlayerManager::Instance();
    wavePastFrame = players && players->IsNetworkPlay() ? 0.0f : frames;
}
