#pragma once
// Kind 18: the killer ant walks at its target; nearer than AttackDistance and able to attack, it
// dashes (walking at the row's Speed as it is), plays its attack and arms a countdown on its back
// (EnemyAttackKillerAntBombAlarm, made for it) of VersatileRate1 seconds; at its end the ant
// explodes (EnemyAttackKillerAntExplosion, 481 unless its attack row names another of the class;
// at the row's Scale, its power x AttackRate; a dog-state ant leaves none) and vanishes. A reaction
// during the countdown cuts it: the countdown runs out unheard, and the ant closes in again.
#include <memory>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessKillerAnt final : public EnemyZakoProcessBase {
  public:
    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    bool AttackFlg() const { return attackFlg; }
    float CurrentMoveSpeed() const { return moveSpeed; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> MoveAsync(engine::CancellationToken token);
    engine::Task<void> GenerateBombAlarmAsync(engine::CancellationToken token);
    void GenerateExplosion();

    float dashSqrLength = 0.0f;
    float dashSpeedRate = 0.0f;
    float explosionTime = 0.0f;
    float moveSpeed = 0.0f;
    bool attackFlg = false;
    float explosionScale = 1.0f;
    float attackRate = 1.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
