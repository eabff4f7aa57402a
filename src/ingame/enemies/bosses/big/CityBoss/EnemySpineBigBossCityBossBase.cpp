/*
 * Loads the boss's spawn points on first use and returns the same stored list on later calls.
 */
#include "ingame/enemies/bosses/big/CityBoss/EnemySpineBigBossCityBossBase.h"

const std::vector<EnemySpineBigBossCityBossBase::BulletSpawnData>&
EnemySpineBigBossCityBossBase::RandomBuleltSpawnDatas() {
    if (!spawnDataRead_) {
        randomBuleltSpawnData =
            CityBossRandomBulletSpawnSetting::Load(SpawnFilePath(randomBuleltSpawnDataFile));
        // Set after Load succeeds, so a FormatError leaves the next call to try again.
        spawnDataRead_ = true;
    }
    return randomBuleltSpawnData.bulletSpawnDatas;
}

std::string EnemySpineBigBossCityBossBase::SpawnFilePath(const std::string& fileName) {
    return std::string(KORVO_CONTENT_DIR) + "/bosses/" + fileName;
}
