#pragma once
// Kind 20: the grim reaper walks at its target, counting enemy frames; once the count has reached
// VersatileRate1 seconds x its cool-time buff rate (at once on its first entry) and the target is
// nearer than AttackDistance, it attacks: 40 frames, then a bullet (EnemyAttackGrimReaperBullet,
// 485 unless its attack row names another of the class) from its centre at the row's Scale that
// chases that target and bursts at VersatileRate2 scale, with its shot sound (210700); 60 frames
// more, the count back to 0. A dog-state reaper waits the 100 frames and fires nothing. The phase
// and the count survive an exit, which sets its walk.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessGrimReaper final : public EnemyZakoProcessBase {
  public:
    enum class GrimReaperPhase : int { Walk = 0, Attack = 1 };
    static constexpr float AimFrame = 40.0f;
    static constexpr float AfterShotFrame = 60.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Exit() override;

    GrimReaperPhase Phase() const { return phase; }
    float CoolTime() const { return coolTime; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    void ChangePhase(GrimReaperPhase next);
    void Shoot(Player* target);

    GrimReaperPhase phase = GrimReaperPhase::Walk;
    float attackSqrLength = 0.0f;
    float attackCoolTime = 0.0f;
    float coolTime = 0.0f;
    float bulletScale = 1.0f;
    float explosionScale = 1.0f;
    float bulletDamageRate = 1.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
