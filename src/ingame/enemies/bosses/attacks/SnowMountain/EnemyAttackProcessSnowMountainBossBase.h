#pragma once
// The base of the snow-mountain boss's attacks. One process runs one attack, in one of two modes:
// - main: the boss's Attack state enters it; it takes the boss's row for its action id, reads it
//   (OnInitializeParameter), plays "idle", runs its body (AttackAsyncCore) and, unless it is the
//   special attack, hands the boss back to AIMove; guests ease the boss toward the host's position
//   meanwhile (unless enableSyncPosition is off or it is the special attack);
// - sub: the special attack runs it by class name through RunAsSubProcessAsync with a sub-attack
//   row; the body runs on the caller's token and exits the process when it ends; it never hands
//   the boss back.
// The body reads the boss's StateAdjustTime once and passes it to its first wait only. A cancelled
// body ends quietly without the hand-back; the boss's release or destruction exits the process in
// both modes, and Exit (any number of times) returns every sign still out.
//
// entityBoss is the boss as the snow-mountain boss (none for a boss of another class).
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackSubProcess.h"

class EnemySpineBigBossSnowMountainBoss;
class EnemyAttackSimpleBulletBaseObject;
class IEnemySpawnerMapHost;

class EnemyAttackProcessSnowMountainBossBase : public EnemyAttackProcessSpineBossBase,
                                               public IEnemyAttackSubProcess {
  public:
    EnemyAttackProcessSnowMountainBossBase() = default;

    void Enter() override;
    engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                            engine::CancellationToken outerCancellation) final;

    // "x/y" of two 32-bit integers as (x / 10000, y / 10000); (0, 0) for anything else.
    static engine::Vector2 ParseVector2(const std::string& inputString);
    // The squared distance strictly below minimumDistance squared.
    static bool IsNearToTarget(engine::Vector3 targetPosition, engine::Vector3 currentPosition,
                               float minimumDistance);
    // The row's attack_asset_id lent at centerPosition, turned by attackAngle degrees and set up
    // from the row with its own life time; none when the row names no kind or none is lent.
    static EnemyAttackSimpleBulletBaseObject* GenerateAttackObject(
        EnemySpineMiddleBossObject& context, const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack,
        engine::Vector3 centerPosition, float attackAngle);

    EnemySpineBigBossSnowMountainBoss* EntityBoss() const { return entityBoss; }
    const KorvoMasterData::MasterEnemyAttack* MasterEnemyAttack() const { return masterEnemyAttack; }
    bool IsSpecialAttackProcess() const { return isSpecialAttackProcess; }
    bool EnableSyncPosition() const { return enableSyncPosition; }
    engine::Vector2 XAixsAvailableRange() const { return xAixsAvailableRange; }
    engine::Vector2 YAixsAvailableRange() const { return yAixsAvailableRange; }

  protected:
    static constexpr float FramesPerSecond = 60.0f;
    // The camera shake of the boss landing after a jump or a rush.
    static constexpr int LandingShakePower = 2;

    // Reads the row into the class's parameters, before the body in both modes; nothing here.
    virtual void OnInitializeParameter() {}
    // The attack body; the base's waits one frame.
    virtual engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                               engine::CancellationToken cancellation);

    // A circle of attackSize across at the centre for timeLimit frames on the boss's clock, counted
    // from timerAdjustFrame; the sign goes back at the end (or at Exit when cancelled).
    static engine::Task<void> AttackingSignCircleAsync(EnemySpineMiddleBossObject& boss,
                                                       std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
                                                       engine::Vector3 centerPosition, float attackSize,
                                                       float timeLimit, float timerAdjustFrame,
                                                       engine::CancellationToken cancellation);
    // A rectangle of dashLineScale from its starting edge at position, turned by attakAngle.
    static engine::Task<void> AttackingSignRectAsync(EnemySpineMiddleBossObject& boss,
                                                     std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
                                                     engine::Vector3 position, engine::Vector2 dashLineScale,
                                                     float attakAngle, float timeLimit,
                                                     AttackingSignRect::GaugeType gaugeType,
                                                     float timerAdjustFrame,
                                                     engine::CancellationToken cancellation);
    // The motion once at motionSpeed ("idle" when the boss has none of that name), waiting its
    // length at speed 1 on the boss's clock from timerAdjustFrame.
    static engine::Task<void> PlayMotionAsync(EnemySpineMiddleBossObject& boss, std::string motionName,
                                              float motionSpeed, float timerAdjustFrame,
                                              engine::CancellationToken cancellation);

    // mapObject, mapPosition and the map's player-walkable cell ranges (map-relative).
    void ReadMap();

    EnemySpineBigBossSnowMountainBoss* entityBoss = nullptr;
    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
    bool isSpecialAttackProcess = false;
    bool enableSyncPosition = true;
    IEnemySpawnerMapHost* mapObject = nullptr;
    engine::Vector3 mapPosition;
    engine::Vector2 xAixsAvailableRange;
    engine::Vector2 yAixsAvailableRange;

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessSnowMountainBossBase> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackWithSelfExitAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMountainBossBase> self,
        engine::CancellationToken cancellation);
    // Not bound to the boss: it must resume at the boss's release too.
    static engine::Task<void> ExitByCancelAsync(std::shared_ptr<EnemyAttackProcessSnowMountainBossBase> self,
                                                engine::CancellationToken cancellation);
    static engine::Task<void> WaitOneFrame(EnemySpineMiddleBossObject& boss,
                                           engine::CancellationToken cancellation);
    void TakeBoss();
};
