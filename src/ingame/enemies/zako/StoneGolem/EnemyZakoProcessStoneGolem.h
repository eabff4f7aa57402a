#pragma once
// Kind 14: the stone golem drops onto its spawn point (EnemyZakoFallingArrival: fall speed
// versatile_value1, height versatile_value2 of its row, both / 10000), one fall step a fixed step,
// then walks at its target like kind 1.
#include "ingame/enemies/zako/framework/EnemyZakoFallingArrival.h"

class EnemyZakoProcessStoneGolem final : public EnemyZakoProcessFallingBase {
  public:
    enum class StoneGolemPhase : int { None = 0, Entry = 1, Walk = 2 };

    void Enter() override;
    void Update() override;

    StoneGolemPhase Phase() const { return phase; }

  private:
    StoneGolemPhase phase = StoneGolemPhase::None;
};
