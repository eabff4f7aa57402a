#pragma once
// Kind 5: the monster walks at its target, slowly (its move speed) for VersatileRate3 x 60 frames,
// then fast (its master speed with the move-speed buff, times VersatileRate1) for VersatileRate2 x
// 60 frames, and so on; without a target it stands and its timer stands with it.
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessSlowAndSteadyMoveToPlayer final : public EnemyZakoProcessBase {
  public:
    enum class WalkMode : int { Slow = 0, Fast = 1 };

    // The fast speed rate and the fast and slow stretches (x 10000), 0 or more.
    static EnemyZakoProcessRequirements Requirements();

    void Enter() override;
    void Update() override;

    WalkMode CurrentWalkMode() const { return walkMode; }
    float WalkTimer() const { return walkTimer; }

  private:
    float fastSpeedRate = 0.0f;
    float fastTimeFrame = 0.0f;
    float coolTimeFrame = 0.0f;
    WalkMode walkMode = WalkMode::Slow;
    float walkTimer = 0.0f;
};
