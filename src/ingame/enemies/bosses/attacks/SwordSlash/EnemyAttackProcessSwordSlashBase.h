#pragma once
// The per-step phase machine both sword cuts share: a circular warning on the boss's centre that
// moves with the boss (phase 0), the slash motion once the warning time is over (phase 1), the cut
// placed 10 frames later (phase 2) and AIMove 30 frames after the motion started (phase 3, done).
// The timer starts from the guest's catch-up, grows by the boss's enemy clock (so nothing advances
// in the action pause) and is not reset between phases 1 and 2. Each step ends with the boss's
// SyncPosition.
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessSwordSlashBase : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr float SlashDelayFrame = 10.0f;
    static constexpr float ReturnFrame = 30.0f;

    void Enter() override;
    void Update() override;

    float Timer() const { return timer; }
    int Phase() const { return phase; }
    float SlashAngle() const { return slashAngle; }

  protected:
    // The kind's warning: the sign's radius and range, and the frames it shows.
    struct Warning {
        float maxRadius;
        float range;
        float timeLimit;
    };
    // Reads what the kind needs of the row and answers its warning.
    virtual Warning SetupWarning(EnemySpineMiddleBossObject& boss,
                                 const KorvoMasterData::MasterEnemyAttack& row) = 0;
    virtual void PlaySlashMotion(EnemySpineMiddleBossObject& boss,
                                 const KorvoMasterData::MasterEnemyAttack& row) = 0;
    virtual void PlaceSlash(EnemySpineMiddleBossObject& boss,
                            const KorvoMasterData::MasterEnemyAttack& row) = 0;

    float timer = 0.0f;
    int phase = 0;
    float slashAngle = 0.0f;
    float warningTime = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
};
