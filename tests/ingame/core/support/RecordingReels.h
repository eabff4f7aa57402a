#pragma once
// The HUD's roulette reels as a recording stand-in: each lent reel keeps its set-up and whether it
// was returned, and finishes when the test says so.
#include <memory>
#include <vector>

#include "ingame/player/levelup/SkillRouletteReels.h"

namespace reeltest {

// A reel that records its set-up and finishes when the test says so.
struct RecordedReel : ISkillRouletteReel {
    std::vector<Skill::Kind> list;
    int winningIndex = -1;
    int number = 0;
    int totalCount = 0;
    bool finished = false;
    bool returned = false;
    void Setup(const std::vector<Skill::Kind>& skillList, int winning, int reelNumber, int count) override {
        list = skillList;
        winningIndex = winning;
        number = reelNumber;
        totalCount = count;
    }
    bool IsFinished() const override { return finished; }
};

struct RecordingReels : ISkillRouletteReelLender {
    std::vector<std::unique_ptr<RecordedReel>> lent;
    ISkillRouletteReel* LendReel() override {
        return lent.emplace_back(std::make_unique<RecordedReel>()).get();
    }
    void ReturnReel(ISkillRouletteReel* reel) override {
        for (const std::unique_ptr<RecordedReel>& made : lent)
            if (made.get() == reel) made->returned = true;
    }
    void FinishAll() {
        for (const std::unique_ptr<RecordedReel>& made : lent)
            made->finished = true;
    }
};

}  // namespace reeltest
