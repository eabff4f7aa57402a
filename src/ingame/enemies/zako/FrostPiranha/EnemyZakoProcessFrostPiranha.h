#pragma once
// Kind 26: the frost piranha drops onto its spawn point as the stone golem does, in a loop of its
// own started at its first entry (one fall step a fixed step while the action is not paused), and
// then stays where it landed, hurting by contact. An exit ends the fall for good.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoFallingArrival.h"

class EnemyZakoProcessFrostPiranha final : public EnemyZakoProcessFallingBase {
  public:
    void Enter() override;

  private:
    engine::Task<void> FallingAppearanceAsync(engine::CancellationToken token);
};
