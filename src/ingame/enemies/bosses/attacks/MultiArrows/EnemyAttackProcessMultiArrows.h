#pragma once
// The multi arrows (kind MultiArrows): a fan of Num arrows over attackRange degrees, aimed at the
// hate player (0 degrees without one), shot attackCount times every versatile_value1 seconds after
// one warning line per way; 90 frames after the last volley the boss goes back to AIMove. A phase
// machine driven by the Attack state's updates on the enemy clock.
//
// versatile_string_value: volleys : fan width in degrees (both integers).
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessMultiArrows final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr const char* IdleMotionName = "idle";
    static constexpr float firingPointOffset = 2.0f;
    static constexpr int DefaultShotSound = 220010;
    static constexpr float kClosingFrames = 90.0f;
    enum class VersatileIndex : int { AttackCount = 0, AttackRange = 1 };

    void Enter() override;
    void Update() override;

    float AttackAngle() const { return attackAngle; }
    int CurrentCount() const { return currentCount; }
    int Phase() const { return phase; }

  private:
    void FireVolley(EnemySpineMiddleBossObject& boss);

    float attackRange = 0.0f;
    int attackCount = 0;
    int currentCount = 0;
    float repeatTime = 0.0f;
    float timer = 0.0f;
    float attackAngle = 0.0f;
    int phase = 0;
    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
};
