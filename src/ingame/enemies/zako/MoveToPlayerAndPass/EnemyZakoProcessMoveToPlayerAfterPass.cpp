#include "ingame/enemies/zako/MoveToPlayerAndPass/EnemyZakoProcessMoveToPlayerAfterPass.h"

#include <limits>

#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessMoveToPlayerAfterPass::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = {{"versatile_value1", &KorvoMasterData::MasterEnemy::versatile_value1,
                            std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    return needs;
}

void EnemyZakoProcessMoveToPlayerAfterPass::Enter() {
    if (IsFirstEntry()) {
        const float rate = Context->EnemyData()->VersatileRate1();
        passingLimitDistance = rate > 0.0f ? rate : DefaultPassingLimitDistance;
    }
    StartLoop(&EnemyZakoProcessMoveToPlayerAfterPass::AttackLoopAsync);
}

engine::Task<void> EnemyZakoProcessMoveToPlayerAfterPass::AttackLoopAsync(engine::CancellationToken token) {
    // The player found by the last check, also across passes: each pass records the one before.
    engine::ObjectRef<Player> found;
    for (;;) {
        // Once a frame until there is a target; each check first records the one found before.
        for (;;) {
            Context->SetChasingPlayer(found.Get());
            found = Context->GetTargetPlayer();
            if (found) break;
            co_await engine::NextFrame(token);
        }
        co_await ChasePlayerLoopAsync(found, token);
        co_await PassingPlayerLoopAsync(found, token);
    }
}

// Each fixed step one move towards the same player until the centres are within about 0.32.
engine::Task<void> EnemyZakoProcessMoveToPlayerAfterPass::ChasePlayerLoopAsync(
    engine::ObjectRef<Player> target, engine::CancellationToken token) {
    for (;;) {
        const Player* player = target.Get();
        if (!player) co_return;
        const engine::Vector3 offset = player->GetCenterPosition() - Context->GetCenterPosition();
        if (offset.sqrMagnitude() < ReachedSqrDistance) co_return;
        Context->Move(Context->MoveSpeed, offset.normalized(), true);
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

// On along the approach to a goal passingLimitDistance beyond, for 60 frames of enemy time at most.
engine::Task<void> EnemyZakoProcessMoveToPlayerAfterPass::PassingPlayerLoopAsync(
    engine::ObjectRef<Player> target, engine::CancellationToken token) {
    const Player* player = target.Get();
    if (!player) co_return;
    const engine::Vector3 start = Context->GetCenterPosition();
    const float angle = MathMisc::CalcAngle(start, player->GetCenterPosition());
    const engine::Vector3 goal = start + MathMisc::AngleToDirection(angle) * passingLimitDistance;
    float elapsed = 0.0f;
    for (;;) {
        const engine::Vector3 offset = goal - Context->GetCenterPosition();
        if (offset.sqrMagnitude() <= ReachedSqrDistance) co_return;
        elapsed += Context->GetEnemyDT();
        if (elapsed >= MaxPassingFrame) co_return;
        Context->Move(Context->MoveSpeed, offset.normalized(), true);
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}
