#pragma once
// Kind 32: the cactus faces its target every frame, walks up to it (EnemyZakoFanShooter), turns to
// it and plays its attack ("ToAttack"); 30 enemy frames in, unless it is in the dog state, it fires
// its fan of needles (EnemyAttackStraightBullet, EnemyAttackCactusNeedle 591 unless its row names
// another) from its centre at the target; 60 frames after the attack began it goes idle and waits
// out its cool time.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoFanShooter.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessCactus final : public EnemyZakoFanShooter {
  public:
    static constexpr float AttackStartDelayFrame = 30.0f;
    static constexpr float AttackWaitFrame = 60.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ShotNeedleAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                             engine::CancellationToken token);
    void ShotNeedleSingle(engine::Vector3 shotPosition, float bulletAngle);
};
