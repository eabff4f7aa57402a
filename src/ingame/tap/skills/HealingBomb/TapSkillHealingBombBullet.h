#pragma once
// The healing bomb's bullet: a lobbed bomb without spin that bursts, where it vanishes, into the
// heal field of its row's sub-effect 0 with its fixed damage as the fixed heal and its time stamp,
// and the burst sound.
#include "ingame/tap/framework/TapSkillLobbedBomb.h"

class TapSkillHealingBombBullet final : public TapSkillLobbedBomb {
  public:
    void GenerateExplosion(engine::Vector3 centerPosition);

  protected:
    void Burst(engine::Vector3 centerPosition) override;
};
