#pragma once
// Kind 13: the treant walks at its target until it is nearer than AttackDistance and can attack;
// then, turned to it, it sends a root (EnemyAttackTreantLocus, 424 unless its attack row names
// another of the class) from its centre toward the target's centre, which raises a hand there,
// and waits VersatileRate1 seconds x its cool-time buff rate of enemy time. Every entry starts the
// loop over.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessTreant final : public EnemyZakoProcessBase {
  public:
    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);

    float attackSqrLength = 0.0f;
    float attackCoolTime = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
