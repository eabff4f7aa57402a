#pragma once
// Kind 23: the giant mummy waits (each frame) for a target, chases it at its move speed (no step
// within squared distance 0.1) and, once the target is nearer than AttackDistance and
// dashCoolTime (VersatileRate1 s, times its cool-time rate) has passed since the chase began,
// dashes at it ("ToDash") at its base move speed times the row's Speed for at most runningTime
// (VersatileRate2 s) with heavy footsteps (210300, one 18 frames after each request with none
// pending). A dash that reaches the target runs on past it passingLimitDistance (the monster row's
// VersatileRate1, 3 when 0 or less) along the line to the target, for at most 60 frames; one cut by
// runningTime has no pass. A dog-state mummy chases and never dashes.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessGiantMummy final : public EnemyZakoProcessBase {
  public:
    static constexpr float SqrtMinimumDistance = 0.1f;
    static constexpr float DefaultPassingDistance = 3.0f;
    static constexpr float PasssingLimitFrame = 60.0f;
    static constexpr float FootStepSoundSpan = 18.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    // Starts a footstep countdown unless one is pending.
    void RequestPlayFootStepSound();

    float PassingLimitDistance() const { return passingLimitDistance; }
    bool IsDashing() const { return isDashing; }
    bool IsPassing() const { return isPassing; }
    int Dashes() const { return dashes; }
    int Passes() const { return passes; }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ChasePlayerLoopAsync(engine::ObjectRef<Player> player,
                                            engine::CancellationToken token);
    engine::Task<bool> DashAttackLoopAsync(engine::ObjectRef<Player> player, engine::CancellationToken token);
    engine::Task<void> PassingPlayerLoopAsync(engine::ObjectRef<Player> player,
                                              engine::CancellationToken token);
    engine::Task<void> FootStepSoundLoopAsync(engine::CancellationToken token);
    // Moves at unitPerSec toward `to` from the centre (standing for a length of 1e-5 or less).
    void MoveToward(engine::Vector3 to, float unitPerSec);

    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    float dashSqrLength = 0.0f;
    float dashSpeedRate = 0.0f;
    float dashCoolTime = 0.0f;
    float runningTime = 0.0f;
    float passingLimitDistance = DefaultPassingDistance;
    float footStepSoundWaitFrame = 0.0f;
    bool isDashing = false;
    bool isPassing = false;
    int dashes = 0;
    int passes = 0;
};
