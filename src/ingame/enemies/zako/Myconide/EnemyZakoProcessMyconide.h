#pragma once
// Kind 15: the myconide walks at its target (one step on the pass in which it is already within
// the attack distance), winds up for 30 enemy frames, throws five spore shots
// (EnemyAttackMyconideBullet, 474) at 0, 72, 144, 216 and 288 degrees from its centre, each
// flying VersatileRate2 units and bursting where it lands, rests 45 frames, then walks at the
// player through a cool time of VersatileRate1 seconds and starts over. A dog-state myconide
// skips the throw but not the cool time.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessMyconide final : public EnemyZakoProcessBase {
  public:
    enum class MyconideMotion : int { Walk = 0, Attack = 1 };
    static constexpr int ShotCount = 5;
    static constexpr float ShotStepDegree = 72.0f;
    static constexpr float WindUpFrame = 30.0f;
    static constexpr float RestFrame = 45.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Exit() override;

    float AttackSqrLength() const { return attackSqrLength; }
    float AttackCoolTime() const { return attackCoolTime; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> MoveAsync(engine::CancellationToken token);
    engine::Task<void> AttackAsync(engine::CancellationToken token);
    engine::Task<void> CoolTimeAndMoveAsync(engine::CancellationToken token);
    engine::Task<void> CoolTimeAsync(engine::CancellationToken token);
    void ChangeAnimation(MyconideMotion motion);

    float attackSqrLength = 0.0f;
    float attackCoolTime = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
