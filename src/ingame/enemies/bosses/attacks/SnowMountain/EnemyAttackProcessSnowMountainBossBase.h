#pragma once
// The base of the snow-mountain boss's attacks, in the main and sub modes of its base (the special
// attack makes its subs by class name); the row is read by OnInitializeParameter in both, and
// guests ease the boss toward the host unless enableSyncPosition is off. The body reads the boss's
// StateAdjustTime once and passes it to its first wait only; Exit (any number of times) returns
// every sign still out.
//
// entityBoss is the boss as the snow-mountain boss (none for a boss of another class).
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossMainOrSubBase.h"

class EnemySpineBigBossSnowMountainBoss;
class EnemyAttackSimpleBulletBaseObject;
class IEnemySpawnerMapHost;

class EnemyAttackProcessSnowMountainBossBase : public EnemyAttackProcessSpineBossMainOrSubBase {
  public:
    EnemyAttackProcessSnowMountainBossBase() = default;

    // The row's attack_asset_id lent at centerPosition, turned by attackAngle degrees and set up
    // from the row with its own life time; none when the row names no kind or none is lent.
    static EnemyAttackSimpleBulletBaseObject* GenerateAttackObject(
        EnemySpineMiddleBossObject& context, const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack,
        engine::Vector3 centerPosition, float attackAngle);

    EnemySpineBigBossSnowMountainBoss* EntityBoss() const { return entityBoss; }
    bool EnableSyncPosition() const { return enableSyncPosition; }
    engine::Vector2 XAixsAvailableRange() const { return xAixsAvailableRange; }
    engine::Vector2 YAixsAvailableRange() const { return yAixsAvailableRange; }

  protected:
    // The camera shake of the boss landing after a jump or a rush.
    static constexpr int LandingShakePower = 2;

    // Reads the row into the class's parameters, before the body in both modes; nothing here.
    virtual void OnInitializeParameter() {}
    void TakeBoss() override;
    bool BeginAttack(const KorvoMasterData::MasterEnemyAttack* row, bool asSubAttack) override;
    bool SyncsPosition() const override { return enableSyncPosition; }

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
    bool enableSyncPosition = true;
    IEnemySpawnerMapHost* mapObject = nullptr;
    engine::Vector3 mapPosition;
    engine::Vector2 xAixsAvailableRange;
    engine::Vector2 yAixsAvailableRange;
};
