#pragma once
// The base of the boss attacks that run in one of two modes:
// - main: the boss's Attack state enters it; it takes the boss's row for its action id, reads it
//   (BeginAttack), plays "idle", runs its body (AttackAsyncCore) and, unless it is the special
//   attack, hands the boss back to AIMove; guests ease the boss toward the host's position meanwhile
//   (unless SyncsPosition is off or it is the special attack);
// - sub: the special attack runs it through RunAsSubProcessAsync with a sub-attack row; the body runs
//   on the caller's token and exits the process when it ends; it never hands the boss back.
// A cancelled body ends quietly without the hand-back; the boss's release or destruction exits the
// process in both modes.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackSubProcess.h"

class EnemyAttackProcessSpineBossMainOrSubBase : public EnemyAttackProcessSpineBossBase,
                                                 public IEnemyAttackSubProcess {
  public:
    void Enter() override;
    engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                            engine::CancellationToken outerCancellation) final;

    // "x/y" of two 32-bit integers as (x / 10000, y / 10000); (0, 0) for anything else.
    static engine::Vector2 ParseVector2(const std::string& inputString);
    // The squared distance strictly below minimumDistance squared.
    static bool IsNearToTarget(engine::Vector3 targetPosition, engine::Vector3 currentPosition,
                               float minimumDistance);

    const KorvoMasterData::MasterEnemyAttack* MasterEnemyAttack() const { return masterEnemyAttack; }
    bool IsSpecialAttackProcess() const { return isSpecialAttackProcess; }

  protected:
    static constexpr float FramesPerSecond = 60.0f;

    // Takes the boss as the kind's class (before the row is read, in both modes).
    virtual void TakeBoss() = 0;
    // Reads the row (none when the boss has no row for its action) before the body; false ends a
    // main attack there. The base's keeps the row.
    virtual bool BeginAttack(const KorvoMasterData::MasterEnemyAttack* row, bool asSubAttack);
    // Whether a guest eases the boss toward the host during a main attack.
    virtual bool SyncsPosition() const { return true; }
    // The attack body; the base's waits one frame.
    virtual engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                               engine::CancellationToken cancellation);
    static engine::Task<void> NextFrame(EnemySpineMiddleBossObject& boss,
                                        engine::CancellationToken cancellation);

    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
    bool isSpecialAttackProcess = false;

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessSpineBossMainOrSubBase> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackWithSelfExitAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossMainOrSubBase> self,
        engine::CancellationToken cancellation);
    // Not bound to the boss: it must resume at the boss's release too.
    static engine::Task<void> ExitByCancelAsync(
        std::shared_ptr<EnemyAttackProcessSpineBossMainOrSubBase> self,
        engine::CancellationToken cancellation);
};
