#pragma once
// Kind 19: the hell hound walks at its target until it is nearer than AttackDistance; then, turned
// to it, it winds up 115 enemy frames and, able to attack, fires a fire bullet
// (EnemyAttackHellHoundBullet, 483 unless its attack row names another of the class) at it from
// its centre moved Scale x 0.4 to the side it faces, at the row's Scale, with its shot sound
// (210600); 10 frames on it idles until the bullet and its pillar are gone. Then, shot or not, it
// rests VersatileRate3 seconds x its cool-time buff rate. Every entry starts the loop over.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessHellHound final : public EnemyZakoProcessBase {
  public:
    enum class HellHoundPhase : int { Idle = 0, Walk = 1, Attack = 2 };
    static constexpr float WindUpFrame = 115.0f;
    static constexpr float AfterShotFrame = 10.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    HellHoundPhase Phase() const { return phase; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> ShootAsync(engine::Vector3 toPlayer, engine::CancellationToken token);
    void ChangePhase(HellHoundPhase next);

    HellHoundPhase phase = HellHoundPhase::Walk;
    float attackSqrLength = 0.0f;
    float bulletScale = 1.0f;
    float coolTime = 0.0f;
    float adjustPosition = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
