/*
 * Splits the work between a chase coroutine, which measures the player's distance at each fixed
 * step and writes isInAttackRange, and waiting code that reads that flag. The chase reads
 * isAttacking in turn to hold still. ReadRangeRow has to succeed before the loops start, since the
 * chase squares the start distance once on entry.
 */
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"

#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

bool EnemyZakoRangeAttacker::ReadRangeRow() {
    // Later entries keep the row and the cool time already drawn; just the flags start over.
    if (IsFirstEntry()) {
        attackRow = GetEnemyAttackMaster();
        if (attackRow) {
            coolTime = CalcCoolTimeByEnemyAttack(*attackRow);
            attackStartDistance = attackRow->VersatileRate1();
        }
    }
    isAttacking = false;
    isInAttackRange = false;
    return attackRow != nullptr;
}

engine::Task<void> EnemyZakoRangeAttacker::ChasePlayerLoopAsync(engine::CancellationToken token) {
    // Squared so that each step compares without a root: a start distance of 3 gives 9.
    const float limit = attackStartDistance * attackStartDistance;
    bool walking = false;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        const float d = found.diff.sqrMagnitude();
        // The minimum is compared with a squared length, so 0.1 means about 0.32 units.
        const bool inRange = d <= limit && (!rangeNeedsMinimumDistance || d > SqrtMinimumDistance);
        if (inRange && !isInAttackRange) OnEnterAttackRange();
        isInAttackRange = inRange;
        const bool walks = !isInAttackRange && d > SqrtMinimumDistance && !isAttacking;
        if (walks) {
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            WalkToPlayer(found.player, found.diff);
        } else if (walking) {
            // walking holds the previous step's result, so this runs once per stop.
            OnStopWalking();
        }
        walking = walks;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoRangeAttacker::WaitForAttackRangeAsync(engine::CancellationToken token) {
    while (!isInAttackRange)
        co_await engine::NextFrame(token);
}
