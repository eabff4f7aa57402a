#pragma once
// Kind 24: the lesser armor walks at its target until it is nearer than AttackDistance and can
// attack; then it plays its attack and, 0.3 into the motion, slashes (EnemyAttackLesserArmorSlash,
// 570 unless its attack row names another of the class) at its centre turned toward the target
// (180 degrees more and mirrored on x when it faces left) with its slash sound (210500); once the
// motion has come round (0.1 or less) it walks again and rests VersatileRate1 seconds x its
// cool-time buff rate. Every entry starts the loop over.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessLesserArmor final : public EnemyZakoProcessBase {
  public:
    enum class LesserArmorPhase : int { Walk = 0, Attack = 1 };
    static constexpr float SlashMotionRate = 0.3f;
    static constexpr float MotionRoundRate = 0.1f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    LesserArmorPhase Phase() const { return phase; }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    void ChangePhase(LesserArmorPhase next);
    // The fractional part of the normalised time of the animator's layer 0 (0 without one).
    float MotionRate() const;
    void Slash();

    LesserArmorPhase phase = LesserArmorPhase::Walk;
    float attackSqrLength = 0.0f;
    float slashAngle = 0.0f;
    float coolTime = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
