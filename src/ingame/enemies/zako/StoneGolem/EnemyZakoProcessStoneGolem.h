#pragma once
// Kind 14: the stone golem drops onto its spawn point (EnemyZakoFallingArrival: fall speed
// versatile_value1, height versatile_value2 of its row, both / 10000), one fall step a fixed step,
// then walks at its target like kind 1.
#include "ingame/enemies/zako/framework/EnemyZakoFallingArrival.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessStoneGolem final : public EnemyZakoProcessBase {
  public:
    enum class StoneGolemPhase : int { None = 0, Entry = 1, Walk = 2 };

    static EnemyZakoProcessRequirements Requirements();
    void Initialize() override;
    void Enter() override;
    void Update() override;
    void Exit() override;

    StoneGolemPhase Phase() const { return phase; }
    const EnemyZakoFallingArrival& Arrival() const { return arrival; }

  private:
    StoneGolemPhase phase = StoneGolemPhase::None;
    EnemyZakoFallingArrival arrival;
};
