#pragma once
// Kind 11: the wild boar walks at its target until it is within AttackDistance (and can attack),
// winds up VersatileRate1 seconds tracking the target (a target that dies or a reaction fails the
// wind-up: it approaches again), dashes VersatileRate2 seconds along the last offset at Speed x its
// move speed without the spawner's rate (0 under a spawner rate of 0) raising dust, slows down
// over VersatileRate3 seconds by the string's entry 0 / 10000 a frame, then walks at its target
// for entry 1 / 10000 seconds before the next charge. Every exit ends the charge and destroys the
// dust.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/core/EnemyBoarDashEffect.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessWildBoar final : public EnemyZakoProcessBase {
  public:
    enum class BoarMotion : int { Walk = 0, Save = 1, Dash = 2, Stop = 3 };
    // Frames before the dash's end at which the dust stops.
    static constexpr float DustStopFrame = 30.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Exit() override;
    void OnStartBlownUp() override;

    BoarMotion Motion() const { return motion; }
    float DashRate() const { return dashRate; }
    // The dash's speed: MoveSpeed x the current rate without the spawner's rate.
    float DashSpeed() const;
    EnemyBoarDashEffect* Dust() const { return effectObject.Get(); }

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> MoveAsync(engine::CancellationToken token);
    engine::Task<bool> SaveAsync(engine::CancellationToken token);
    engine::Task<void> DashAsync(engine::CancellationToken token);
    engine::Task<void> StopAsync(engine::CancellationToken token);
    engine::Task<void> CoolTimeAndMoveAsync(engine::CancellationToken token);
    void ChangeAnimation(BoarMotion next);
    void RaiseDust();

    float dashRange = 0.0f;
    float saveTime = 0.0f;
    float dashTime = 0.0f;
    float stopTime = 0.0f;
    float dashSpeedRate = 0.0f;
    float stopReduce = 0.0f;
    float attackCoolTime = 0.0f;
    float enemyScale = 1.0f;
    engine::Vector3 dashVec;
    float dashRate = 0.0f;
    BoarMotion motion = BoarMotion::Walk;
    engine::ObjectRef<EnemyBoarDashEffect> effectObject;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
