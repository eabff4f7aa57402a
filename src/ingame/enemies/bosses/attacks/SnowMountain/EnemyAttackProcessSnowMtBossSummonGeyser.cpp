/*
 * Works out how many geysers the boss may add and where they stand, and gives up early when a
 * condition is not met. Row values go into genericParam during initialisation; BodyAsync weighs
 * them against the live counts, has the inherited lottery fill spawnPositions and passes the
 * request to the inherited SpawnAsync. Each early exit comes before both the summon and the
 * motion, so a refused attack shows nothing.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonGeyser.h"

#include <algorithm>

#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackProcessSnowMtBossSummonGeyser::OnInitializeParameter() {
    ReadMap();
    // Reset ahead of the row check, so a missing row leaves the maximum at 0 instead of keeping an
    // older value.
    genericParam = {};
    if (!masterEnemyAttack) return;
    const MasterDataParamReaders::ColonParamsParser parser(masterEnemyAttack->versatile_string_value);
    genericParam.MaxGeyserCount = masterEnemyAttack->Versatile1();
    genericParam.Grid = ReadGrid(parser);
}

int EnemyAttackProcessSnowMtBossSummonGeyser::CalcReqestSpawnGeyserCount(int remainGeyserCount) const {
    const int num = masterEnemyAttack ? masterEnemyAttack->Num() : 0;
    if (remainGeyserCount < 1 || num < 1) return 0;
    return std::min(num, remainGeyserCount);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSummonGeyser::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossSummonGeyser>(), cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSummonGeyser::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSummonGeyser> self,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    self->randomGenerator = CreateAttackRandom(boss);
    const EnemySpineBigBossSnowMountainBoss* snow = self->entityBoss;
    if (!snow || !self->masterEnemyAttack) co_return;
    const GenericParam& param = self->genericParam;
    const int geyserUid = snow->GeyserQuestAreaUID();
    std::vector<engine::Vector3> alive;
    for (int uid : {snow->RedCrystalQuestAreaUID(), snow->GreenCrystalQuestAreaUID(),
                    snow->YellowCrystalQuestAreaUID(), geyserUid}) {
        const std::vector<engine::Vector3> positions = self->AlivePositions(uid);
        alive.insert(alive.end(), positions.begin(), positions.end());
    }
    // A boss linking no geyser spawner summons none (as a crystal colour without its spawner).
    const int remain = param.MaxGeyserCount - self->AliveCount(geyserUid);
    if (geyserUid < 1 || param.MaxGeyserCount < 1 || remain < 1) co_return;
    // With a maximum of 5, 3 geysers alive and Num 4, remain is 2 and the request drops from 4 to
    // 2.
    const int request = self->CalcReqestSpawnGeyserCount(remain);
    if (request == 0) co_return;
    self->LotterySpawnPositions(param.Grid, request, param.GeyserScale, alive);
    // All or nothing: if the lottery finds fewer places than requested, no geyser is summoned.
    if (static_cast<int>(self->spawnPositions.size()) != request) co_return;
    // Left running unawaited so that the summon's delay overlaps the motion below; the uid list
    // holds one entry per requested geyser.
    SpawnAsync(boss, self, std::vector<int>(static_cast<std::size_t>(request), geyserUid),
               static_cast<int>(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::SnowMtBossSummonGeyser),
               timerAdjustFrame, cancellation)
        .Forget();
    co_await boss.PlayOneShotMotionToIdleAsync(self->masterEnemyAttack->motion_name, cancellation);
}
