#pragma once
// Kind 2, the one flying kind: at its first entry the monster takes a direction (towards the
// spawner's target player, else the spawner's direction, else towards its target, else towards the
// world origin) and flies along it at its move speed over walls until its life (life_time frames)
// ends; it then leaves the field without a death.
#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessMoveStraight final : public EnemyZakoProcessBase {
  public:
    // Its life.
    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Update() override;

    float LifeTimeCount() const { return lifeTime.Count(); }
    engine::Vector3 MoveAngle() const { return moveAngle; }

  private:
    EnemyZakoLifeTime lifeTime;
    engine::Vector3 moveAngle;
};
