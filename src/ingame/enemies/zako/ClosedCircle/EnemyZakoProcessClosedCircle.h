#pragma once
// Kind 8: the monster homes on the spawner's target player (else its target) with a velocity
// renewed every 10 steps and kept in between, until its life (life_time frames) ends; it then
// leaves the field without a death.
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessClosedCircle final : public EnemyZakoProcessBase {
  public:
    // Its life.
    static EnemyZakoProcessRequirements Requirements();
    static constexpr int processIntervalFrame = 10;

    EnemyZakoProcessClosedCircle();
    void Enter() override;
    void Update() override;

    float LifeTimeCount() const { return lifeTime.Count(); }
    int ProcessCount() const { return processCount; }

  private:
    void UpdateLow();

    EnemyZakoLifeTime lifeTime;
    int processCount = 0;
    float processIntervalSec = 0.0f;
};
