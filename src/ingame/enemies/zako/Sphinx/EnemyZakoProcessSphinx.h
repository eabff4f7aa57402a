#pragma once
// Kind 33: the sphinx walks up to its target (EnemyZakoFanShooter), turns to it and, unless it is
// in the dog state then, plays its attack ("ToAttack"); 60 enemy frames in it fires its fan of
// wall-bouncing beams (EnemyAttackWallBoundableBullet, EnemyAttackSphinxBeamBullet 592 unless its
// row names another) from its nose (the monster's versatile_value1/2 over its centre, not mirrored)
// at the target, and its shot sound. 125.99999237060547 frames after the decision it goes idle and
// waits out its cool time.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoFanShooter.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessSphinx final : public EnemyZakoFanShooter {
  public:
    static constexpr float AttackStartDelayFrame = 60.0f;
    // 2.1 x 60 in single precision: one step below 126.
    static constexpr float AttackMotionDuration = 125.99999237060547f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    engine::Vector3 NoseTopOffset() const { return noseTopOffset; }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ShotBeamBulletAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                 engine::CancellationToken token);
    void ShotBeamBulletSingle(engine::Vector3 shotPosition, float shotAngle);

    engine::Vector3 noseTopOffset;
};
