#pragma once
// Kind 1: walks straight at its target every step; without a target it stands still and chases
// no one.
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessMoveToPlayer final : public EnemyZakoProcessBase {
  public:
    // Reads nothing of its rows.
    static EnemyZakoProcessRequirements Requirements() { return {}; }
    void Update() override;
};
