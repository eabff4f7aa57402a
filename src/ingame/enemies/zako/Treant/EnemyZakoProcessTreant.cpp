/*
 * Runs an enemy that walks up to its target and launches a root attack once close enough. The
 * first entry copies the range and cool time from the attack row, and every entry then starts the
 * loop that uses them. Each pass of the loop takes one fresh sighting of the target, which decides
 * between a step and a shot and also supplies the shot's angle and end point.
 */
#include "ingame/enemies/zako/Treant/EnemyZakoProcessTreant.h"

#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/areas/EnemyAttackTreant.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessTreant::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackTreantLocus;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackTreantLocus, 8},
                       {IngameManagerDefs::LoadedObjects::EnemyAttackTreantHand, 8}};
    return needs;
}

void EnemyZakoProcessTreant::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            // Kept squared so that the loop can compare it with sqrMagnitude without a square
            // root: a distance of 3 is stored as 9.
            attackSqrLength = enemyAttackMaster->AttackDistance() * enemyAttackMaster->AttackDistance();
            attackCoolTime = enemyAttackMaster->VersatileRate1();
        }
    }
    StartLoop(&EnemyZakoProcessTreant::ActionAsync);
}

engine::Task<void> EnemyZakoProcessTreant::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a treant without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        Context->UpdateFlipByDirection(found.diff);
        // The range is exclusive: with 9 stored, an offset of (2, 2) gives 8 and may attack, while
        // one of length 3 still walks. This branch skips the cool time, so the find above is its
        // one await.
        if (found.diff.sqrMagnitude() >= attackSqrLength || !Context->CanAttack()) {
            WalkToPlayer(found.player, found.diff);
            continue;
        }
        if (auto* root = LendAttack<EnemyAttackTreantLocus>(
                AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackTreantLocus),
                Context->GetCenterPosition())) {
            root->Setup(MathMisc::CalcAngle(found.diff), Context, *enemyAttackMaster, true, {}, {});
            root->SetExtension(found.player->GetCenterPosition(), enemyAttackMaster->InGameBuffId());
        }
        // The wait follows even when no root could be lent. It is counted in frames: 2 seconds at
        // a rate of 0.5 make 60.
        co_await Context->DelayFrameByEnemyDeltaTime(
            attackCoolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate * 60.0f, 0.0f, token);
    }
}
