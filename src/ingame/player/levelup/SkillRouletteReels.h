#pragma once
// What the roulette flow asks of the HUD's roulette reels (a SkillRoulette in a lent
// SkillRouletteUI under the GameControll canvas), installed with Installed<I>. None installed: no
// reel is shown, and a roulette without reels counts as finished at once.
#include <vector>

#include "ingame/player/skills/Skill.h"

class ISkillRouletteReel {
  public:
    virtual ~ISkillRouletteReel() = default;
    // Shows reel `number` (from 1) of `totalCount` spinning over `skillList` and stopping on
    // `winningIndex`.
    virtual void Setup(const std::vector<Skill::Kind>& skillList, int winningIndex, int number,
                       int totalCount) = 0;
    // True once its presentation has ended.
    virtual bool IsFinished() const = 0;
};

class ISkillRouletteReelLender {
  public:
    virtual ~ISkillRouletteReelLender() = default;
    // A reel on screen; null when none can be lent.
    virtual ISkillRouletteReel* LendReel() = 0;
    // Takes a lent reel off the screen; the reel is gone afterwards.
    virtual void ReturnReel(ISkillRouletteReel* reel) = 0;
};
