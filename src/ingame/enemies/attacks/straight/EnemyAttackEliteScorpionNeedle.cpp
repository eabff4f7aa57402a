/*
 * Flies as a straight bullet and calls the break callback at its end unless a hit has cleared the
 * flag. Setup arms the flag, the two hit hooks clear it, and OnDestroyNeedle reads it, so a hook
 * has to run before the destroy callback to stop the break.
 */
#include "ingame/enemies/attacks/straight/EnemyAttackEliteScorpionNeedle.h"

void EnemyAttackEliteScorpionNeedle::Setup(float angle, EnemyObject* owner,
                                           const KorvoMasterData::MasterEnemyAttack& master,
                                           BreakCallback onBreak) {
    EnemyAttackStraightBullet::Setup(Progress::UnitPerSec, angle, owner, master, {}, 0.0f);
    // Must follow the base set-up, which overwrites onDestroyCallback with the empty one passed
    // in.
    onDestroyCallback = [this](engine::Vector3 at) { OnDestroyNeedle(at); };
    requireBreakNeedle = static_cast<bool>(onBreak);
    onBreakNeedleCallback = std::move(onBreak);
}

void EnemyAttackEliteScorpionNeedle::OnPlayerHit(Player&) {
    requireBreakNeedle = false;
}

void EnemyAttackEliteScorpionNeedle::OnDetroyByHit() {
    requireBreakNeedle = false;
}

void EnemyAttackEliteScorpionNeedle::OnDestroyNeedle(engine::Vector3 latestPosition) {
    // Taken first: the break lends new needles, this one among them perhaps.
    BreakCallback callback = std::move(onBreakNeedleCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onBreakNeedleCallback = nullptr;
    if (requireBreakNeedle && callback) callback(latestPosition, angle);
}
