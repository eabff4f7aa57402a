#pragma once
// Kind 27: the monster runs right up to its target, carries on through it for a short distance
// (VersatileRate1 of its row, 3 map units when that is 0 or less; 60 frames of enemy time at most)
// and starts over. Each entry starts the loop afresh; the exit that ends the entry ends it.
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/Player.h"

class EnemyZakoProcessMoveToPlayerAfterPass final : public EnemyZakoProcessBase {
  public:
    static constexpr float DefaultPassingLimitDistance = 3.0f;
    static constexpr float ReachedSqrDistance = 0.1f;
    static constexpr float MaxPassingFrame = 60.0f;

    // versatile_value1: the distance past the target (any value; 0 or less is the default).
    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;

    float PassingLimitDistance() const { return passingLimitDistance; }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ChasePlayerLoopAsync(engine::ObjectRef<Player> target,
                                            engine::CancellationToken token);
    engine::Task<void> PassingPlayerLoopAsync(engine::ObjectRef<Player> target,
                                              engine::CancellationToken token);

    float passingLimitDistance = DefaultPassingLimitDistance;
};
