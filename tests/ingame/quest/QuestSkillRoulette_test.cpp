// The HUD's skill roulette reels in a running quest (90010): three reels of one roulette come on
// screen 0, 10 and 20 frames apart and finish within one frame of each other on the winning skill;
// the action pause holds them; a roulette picked up by the user runs its reels in the level-up
// flow and takes them off the screen at its end.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "QuestFixture.h"
#include "core/singletons/Installed.h"
#include "engine/object/ObjectFind.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/roulette/InGameSkillRouletteReels.h"
#include "ingame/hud/roulette/SkillRoulette.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

class SkillRouletteTest : public QuestTest {
  protected:
    void StartDrill() {
        ASSERT_TRUE(StartQuest(90010, 7, 0));
        // The reel lender may be installed only some steps after the quest has started, so it is
        // waited for before the cast to the concrete class.
        ASSERT_TRUE(StepUntil([] { return Installed<ISkillRouletteReelLender>::Get() != nullptr; }, 600));
        lender = dynamic_cast<InGameSkillRouletteReels*>(Installed<ISkillRouletteReelLender>::Get());
        ASSERT_NE(lender, nullptr);
    }
    InGameSkillRouletteReels* lender = nullptr;
};

TEST_F(SkillRouletteTest, ThreeReelsComeTenFramesApartAndFinishTogetherOnTheirWins) {
    StartDrill();
    const std::vector<Skill::Kind> skills = {static_cast<Skill::Kind>(1), static_cast<Skill::Kind>(2),
                                             static_cast<Skill::Kind>(3)};
    std::array<SkillRoulette*, 3> reels{};
    for (int n = 0; n < 3; ++n) {
        reels[n] = dynamic_cast<SkillRoulette*>(lender->LendReel());
        ASSERT_NE(reels[n], nullptr);
        // Reel n is to win skill index n and takes place n + 1 of 3, so each reel has its own
        // expected result and a mix-up between them would show.
        reels[n]->Setup(skills, n, n + 1, 3);
    }
    // -1 marks a reel not yet seen in that state; the first frame seen is kept, and the loop ends
    // early once all three have finished.
    std::array<int, 3> appeared{-1, -1, -1}, finished{-1, -1, -1};
    bool spun = false;
    for (int frame = 0; frame < 600 && (finished[0] < 0 || finished[1] < 0 || finished[2] < 0); ++frame) {
        Step();
        for (int n = 0; n < 3; ++n) {
            // Compared with >= so that a reel already past Appear when it is looked at still
            // counts.
            if (appeared[n] < 0 && reels[n]->GetPhase() >= SkillRoulette::Phase::Appear) appeared[n] = frame;
            if (finished[n] < 0 && reels[n]->IsFinished()) finished[n] = frame;
            // One sighting of an index other than 0 in any waiting reel is enough to show that the
            // skills really turn before the win.
            spun = spun ||
                   (reels[n]->GetPhase() == SkillRoulette::Phase::WaitLot && reels[n]->ShownIndex() != 0);
        }
    }
    EXPECT_TRUE(spun);
    EXPECT_NEAR(appeared[1] - appeared[0], 10, 1);
    EXPECT_NEAR(appeared[2] - appeared[0], 20, 1);
    for (int n = 0; n < 3; ++n) {
        ASSERT_GE(finished[n], 0) << n;
        EXPECT_LE(std::abs(finished[n] - finished[0]), 1) << n;
        EXPECT_EQ(reels[n]->ShownIndex(), n);
        // Places the three reels at -260, 0 and 260, centred on the middle one.
        EXPECT_FLOAT_EQ(reels[n]->OffsetX(), -260.0f + 260.0f * static_cast<float>(n));
    }
    // Ten frames for each of the three reels plus 227 gives 257, so the first reel may finish in
    // frames 254 to 260.
    EXPECT_NEAR(finished[0], 3 * 10 + 227, 3);
    for (SkillRoulette* reel : reels)
        lender->ReturnReel(reel);
    Step();
    EXPECT_EQ(engine::FindFirstObjectByType<SkillRoulette>(), nullptr);
}

TEST_F(SkillRouletteTest, TheActionPauseHoldsAReel) {
    StartDrill();
    auto* reel = dynamic_cast<SkillRoulette*>(lender->LendReel());
    ASSERT_NE(reel, nullptr);
    // With a single skill the only valid index is 0, which leaves the timing as the thing under
    // test.
    reel->Setup({static_cast<Skill::Kind>(1)}, 0, 1, 1);
    ASSERT_TRUE(StepUntil([reel] { return reel->GetPhase() == SkillRoulette::Phase::WaitLot; }, 60));
    GameManager::Instance()->RequestPauseStatus(true);
    // 300 steps are as many as the reel is given to finish once released, so a reel that ignored
    // the pause would have left WaitLot by now.
    for (int i = 0; i < 300; ++i)
        Step();
    EXPECT_EQ(reel->GetPhase(), SkillRoulette::Phase::WaitLot);
    GameManager::Instance()->RequestPauseStatus(false);
    EXPECT_TRUE(StepUntil([reel] { return reel->IsFinished(); }, 300));
    EXPECT_EQ(reel->ShownIndex(), 0);
}

TEST_F(SkillRouletteTest, APickedUpRouletteRunsItsReelsInTheLevelUpFlow) {
    StartDrill();
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(user, nullptr);
    // The id is packed as for a dropped box: map 1, spawner 6, enemy 3. The 2 is the number of
    // roulettes, hence the two reels expected below.
    user->PickupSkillRouletteObject(1u << 24 | 6u << 16 | 3u, 2);
    ASSERT_TRUE(StepUntil([] { return engine::FindFirstObjectByType<SkillRoulette>() != nullptr; }, 600));
    // Both reels already exist when the first is found, even though they come on screen one after
    // the other.
    EXPECT_EQ(engine::FindObjectsByType<SkillRoulette>().size(), 2u);
    EXPECT_TRUE(StepUntil([] { return engine::FindFirstObjectByType<SkillRoulette>() == nullptr; }, 900));
}

}  // namespace
}  // namespace questtest
