#pragma once
// Kind 36: the elite yeti walks up to its target (EnemyZakoFanShooter's approach), turns to it and
// throws Num snowballs: each motion ("ToAttack") launches a throw that, 54 enemy frames later and
// unless in the dog state, sends a snowball (EnemyAttackStraightBullet, EnemyAttackEliteYetiSnowBall
// 594 unless its row names another) from the throwing hand (the mirrored emitter offset) at the
// target, its picture spinning VersatileRate3 degrees a frame; the next motion follows 78 frames
// plus repeatTimeSec (VersatileRate2) seconds after. Then "ToIdle" (forced) and the cool time.
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/EnemyZakoFanShooter.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessEliteYeti final : public EnemyZakoFanShooter {
  public:
    static constexpr float ThrowStartDelayFrame = 54.0f;
    static constexpr float AttackMotionDuration = 78.0f;

    static EnemyZakoProcessRequirements Requirements();

    void Enter() override;

    float RepeatTimeSec() const { return repeatTimeSec; }
    float RotationDegreePerFrame() const { return rotationDegreePerFrame; }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ThrowSnowBallAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                engine::CancellationToken token);
    engine::Task<void> GenerateSnowBallAsync(engine::ObjectRef<Player> targetPlayer,
                                             engine::CancellationToken token);
    void GenerateSnowBall(engine::Vector3 shotPosition, float targetAngle);

    float repeatTimeSec = 0.0f;
    float rotationDegreePerFrame = 0.0f;
    engine::Vector3 emitterOffset;
};
