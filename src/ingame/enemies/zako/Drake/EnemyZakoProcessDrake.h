#pragma once
// Kind 22: the drake walks at its target until it is nearer than AttackDistance; then, aimed at it,
// it winds up 50 enemy frames and fires three homing fireballs (EnemyAttackDrakeBullet, 488 unless
// its attack row names another of the class) 18 frames apart from its centre moved Scale x 0.5 to
// the side it faces, with the drake's shot sound (210200), rests 34.5 frames and its cool time
// (VersatileRate1 seconds x its cool-time buff rate). The balls turn VersatileRate2 degrees a
// frame for VersatileRate3 seconds toward the target of the volley. A dog-state drake goes
// through the volley without firing. Every entry starts the loop over.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessDrake final : public EnemyZakoProcessBase {
  public:
    enum class DrakePhase : int { Walk = 0, Attack = 1 };
    static constexpr int bulletNumCount = 3;
    static constexpr float WindUpFrame = 50.0f;
    static constexpr float ShotIntervalFrame = 18.0f;
    static constexpr float RestFrame = 34.5f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    DrakePhase Phase() const { return phase; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    void ChangePhase(DrakePhase next);

    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    float attackSqrLength = 0.0f;
    float bulletScale = 1.0f;
    float coolTime = 0.0f;
    float homingSpeed = 0.0f;
    float homingTime = 0.0f;
    float adjustPosition = 0.0f;
    DrakePhase phase = DrakePhase::Walk;
    float shotAngle = 0.0f;
};
