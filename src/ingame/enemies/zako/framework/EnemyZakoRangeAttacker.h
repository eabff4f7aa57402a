#pragma once
// The two-loop shape of the regular monsters that stop to attack once their target is within a
// start distance (jackalope, minotaur, seahorse, the elite merman, spider and hammer): a chase loop
// that walks at the target at fixed steps and raises isInAttackRange, and the kind's attack loop,
// which waits for that flag. The chase loop stands still while the target is within range, within
// squared distance 0.1, or while an attack is in progress, and walks again during the cool time
// whenever the target is out of range. With rangeNeedsMinimumDistance a target within squared
// distance 0.1 is out of range too.
// The row, its cool time (drawn once per monster) and the start distance (VersatileRate1) are
// read at the first entry.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoRangeAttacker : public EnemyZakoProcessBase {
  public:
    static constexpr float SqrtMinimumDistance = 0.1f;

    bool IsInAttackRange() const { return isInAttackRange; }
    bool IsAttacking() const { return isAttacking; }
    float CoolTime() const { return coolTime; }
    float AttackStartDistance() const { return attackStartDistance; }

  protected:
    // On the first entry the row and its values, on every entry both flags cleared; then the chase
    // loop and the kind's attack loop started side by side. Without its row the monster stands.
    template <class Self>
    void EnterLoops(engine::Task<void> (Self::*attackLoop)(engine::CancellationToken)) {
        if (!ReadRangeRow()) return;
        StartLoop(&EnemyZakoRangeAttacker::ChasePlayerLoopAsync);
        StartLoop(attackLoop);
    }
    // Tested once a frame, until the chase loop has seen the target in range.
    engine::Task<void> WaitForAttackRangeAsync(engine::CancellationToken token);

    // The chase loop's step at which the target came into range; nothing here.
    virtual void OnEnterAttackRange() {}
    // The chase loop's first step without a walk after steps with one; nothing here.
    virtual void OnStopWalking() {}

    const KorvoMasterData::MasterEnemyAttack* attackRow = nullptr;
    float coolTime = 0.0f;
    float attackStartDistance = 0.0f;
    bool isInAttackRange = false;
    bool isAttacking = false;
    bool rangeNeedsMinimumDistance = false;

  private:
    // Reads the row at the first entry, clears the flags; false without a row.
    bool ReadRangeRow();
    engine::Task<void> ChasePlayerLoopAsync(engine::CancellationToken token);
};
