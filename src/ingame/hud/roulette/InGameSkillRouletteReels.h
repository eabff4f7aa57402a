#pragma once
// The HUD's roulette reels (ISkillRouletteReelLender, installed by the HUD root while it lives):
// each lent reel is a SkillRoulette made from catalogue kind SkillRouletteUI on the GameControll
// canvas; a returned reel is destroyed. Main thread.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/hud/roulette/SkillRoulette.h"
#include "ingame/player/levelup/SkillRouletteReels.h"

class InGameSkillRouletteReels final : public ISkillRouletteReelLender {
  public:
    ISkillRouletteReel* LendReel() override;
    void ReturnReel(ISkillRouletteReel* reel) override;

  private:
    std::vector<engine::ObjectRef<SkillRoulette>> lent;
};
