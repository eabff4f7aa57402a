/*
 * Alternates two walking speeds from Update, using one timer that serves whichever stretch is
 * running and restarts from zero at each switch. Enter loads the rates and durations that Update
 * relies on.
 */
#include "ingame/enemies/zako/SlowAndSteadyMoveToPlayer/EnemyZakoProcessSlowAndSteadyMoveToPlayer.h"

#include <limits>

#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessSlowAndSteadyMoveToPlayer::Requirements() {
    using Row = KorvoMasterData::MasterEnemy;
    constexpr int kMost = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = {{"versatile_value1", &Row::versatile_value1, 0, kMost},
                           {"versatile_value2", &Row::versatile_value2, 0, kMost},
                           {"versatile_value3", &Row::versatile_value3, 0, kMost}};
    return needs;
}

void EnemyZakoProcessSlowAndSteadyMoveToPlayer::Enter() {
    // A later entry keeps the mode and timer, so the interrupted stretch goes on where it stopped.
    if (!IsFirstEntry()) return;
    const KorvoMasterData::MasterEnemy& row = *Context->EnemyData();
    fastSpeedRate = row.VersatileRate1();
    // Turns seconds into 60ths: a rate of 1.5 gives 90 frames.
    fastTimeFrame = row.VersatileRate2() * 60.0f;
    coolTimeFrame = row.VersatileRate3() * 60.0f;
    walkMode = WalkMode::Slow;
    walkTimer = 0.0f;
}

void EnemyZakoProcessSlowAndSteadyMoveToPlayer::Update() {
    EnemySpriteSmallObject& monster = *Context;
    const Player* target = monster.GetTargetPlayer();
    monster.SetChasingPlayer(target);
    if (!target) return;
    walkTimer += monster.GetEnemyDT();
    bool fast = walkMode == WalkMode::Fast;
    // The limit must be passed, not just met: at 90 frames and a step of 1, the switch comes on
    // the 91st update. The local flag changes too, so that same update already moves at the new
    // speed.
    if (!fast && walkTimer > coolTimeFrame) {
        walkMode = WalkMode::Fast;
        walkTimer = 0.0f;
        fast = true;
    } else if (fast && walkTimer > fastTimeFrame) {
        walkMode = WalkMode::Slow;
        walkTimer = 0.0f;
        fast = false;
    }
    const float speed = fast ? monster.CalcMoveSpeedWithoutSpawnerSpeed() * fastSpeedRate : monster.MoveSpeed;
    monster.Move(speed, (target->GetCenterPosition() - monster.GetCenterPosition()).normalized(), true);
}
