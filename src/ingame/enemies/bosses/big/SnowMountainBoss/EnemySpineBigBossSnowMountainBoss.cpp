#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"

#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {
constexpr std::size_t kLinkedSpawners = 4;
}

bool EnemySpineBigBossSnowMountainBoss::Setup(const SetupParam& param) {
    if (!EnemySpineBigBossBase::Setup(param)) return false;
    redCrystalQuestAreaUID = greenCrystalQuestAreaUID = yellowCrystalQuestAreaUID = geyserQuestAreaUID = 0;
    const KorvoMasterData::MasterEnemySpawner* spawner = GetSpawnerMaster();
    if (spawner && spawner->SpawnTargetQuestAreaUIDs &&
        spawner->SpawnTargetQuestAreaUIDs->size() == kLinkedSpawners) {
        const std::vector<int>& uids = *spawner->SpawnTargetQuestAreaUIDs;
        redCrystalQuestAreaUID = uids[0];
        greenCrystalQuestAreaUID = uids[1];
        yellowCrystalQuestAreaUID = uids[2];
        geyserQuestAreaUID = uids[3];
    }
    OnDeadAction = [](EnemySpineMiddleBossObject& boss) {
        static_cast<EnemySpineBigBossSnowMountainBoss&>(boss).OnDeadEnemy();
    };
    return true;
}

void EnemySpineBigBossSnowMountainBoss::OnDeadEnemy() {
    auto* map = dynamic_cast<IEnemySpawnerMapHost*>(MapHost());
    if (!map) return;
    for (int uid :
         {redCrystalQuestAreaUID, greenCrystalQuestAreaUID, yellowCrystalQuestAreaUID, geyserQuestAreaUID})
        if (uid > 0) map->KillEnemyByQuestAreaUid(uid);
}
