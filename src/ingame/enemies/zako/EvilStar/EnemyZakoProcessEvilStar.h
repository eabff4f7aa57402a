#pragma once
// Kind 17: the evil star walks up to its target until it is within the row's attack distance,
// then, unless it is in the dog state, aims for 30 enemy frames standing (at where the target
// stood when the pause began) and charges with its own body (EnemyAttackEvilStarWallBouns on its
// template) at the row's Speed, bouncing off walls, for VersatileRate2 seconds; then it walks at
// its target through a cool time of VersatileRate1 seconds (no cool-time buff) and starts again.
// Leaving the action phase stops the charge.
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyAttackEvilStarWallBouns;

class EnemyZakoProcessEvilStar final : public EnemyZakoProcessBase {
  public:
    enum class EvilStarMotion : int { Walk = 0, Save = 1, Attack = 2 };
    static constexpr float SaveFrame = 30.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Exit() override;

    float AttackDirection() const { return attackDirection; }
    EnemyAttackEvilStarWallBouns* WallBouns() const { return enemyAttackEvilStarWallBouns; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> MoveAsync(engine::CancellationToken token);
    engine::Task<void> SaveAsync(engine::CancellationToken token);
    engine::Task<void> AttackAsync(engine::CancellationToken token);
    engine::Task<void> CoolTimeAndMoveAsync(engine::CancellationToken token);
    engine::Task<void> CoolTimeAsync(engine::CancellationToken token);
    void ReStartPhaseAnimation();
    void ChangeAnimation(EvilStarMotion motion);

    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    float attackSqrLength = 0.0f;
    float attackMoveSpeedRate = 0.0f;
    float attackCoolTimeFrame = 0.0f;
    float attackTimeFrame = 0.0f;
    float attackDirection = 0.0f;
    EnemyAttackEvilStarWallBouns* enemyAttackEvilStarWallBouns = nullptr;
};
