#pragma once
// The petrify bone: a lobbed bomb that spins on its way and bursts, where it vanishes, into the
// explosion of its row's sub-effect 0 with the owner's current attack values, its own fixed
// damage and time stamp and sub-effect 1 as the dog costume, and the explosion sound.
#include "ingame/tap/framework/TapSkillLobbedBomb.h"

class TapSkillPetRifyBoneBomb final : public TapSkillLobbedBomb {
  public:
    void GenerateBoneExplosion(engine::Vector3 centerPosition);

  protected:
    void Burst(engine::Vector3 centerPosition) override;
};
