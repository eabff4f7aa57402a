/*
 * Ties the boss to one spawner: Setup stores its uid and installs the death action, which makes
 * OnDeadEnemy have the map host kill that spawner's enemies.
 */
#include "ingame/enemies/bosses/big/WoodDungeonBoss/EnemySpineBigBossWoodDungeonBoss.h"

#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/tables/SpawnerTables.h"

bool EnemySpineBigBossWoodDungeonBoss::Setup(const SetupParam& param) {
    if (!EnemySpineBigBossBase::Setup(param)) return false;
    // Reset first, so a set-up whose row lists no uid, or two, ends at 0 and OnDeadEnemy kills
    // nothing.
    tentacleQuestAreaUID = 0;
    const KorvoMasterData::MasterEnemySpawner* spawner = GetSpawnerMaster();
    if (spawner && spawner->SpawnTargetQuestAreaUIDs && spawner->SpawnTargetQuestAreaUIDs->size() == 1)
        tentacleQuestAreaUID = spawner->SpawnTargetQuestAreaUIDs->front();
    OnDeadAction = [](EnemySpineMiddleBossObject& boss) {
        static_cast<EnemySpineBigBossWoodDungeonBoss&>(boss).OnDeadEnemy();
    };
    return true;
}

void EnemySpineBigBossWoodDungeonBoss::OnDeadEnemy() {
    auto* map = dynamic_cast<IEnemySpawnerMapHost*>(MapHost());
    if (map && tentacleQuestAreaUID > 0) map->KillEnemyByQuestAreaUid(tentacleQuestAreaUID);
}
