// The level-ups of the level-up flow: the user's selector panels in a row with the action held in
// solo play and the time carried from panel to panel, a stop taking the panel down, the partner's
// automatic choice, one a second, and the processers' start-up as the skill manager hands it out.
#include "LevelUpFixture.h"
#include "ingame/player/support/RecordingPlayerDebugHook.h"
#include "support/LogCapture.h"

namespace leveluptest {
namespace {

// Drives the skill manager frame by frame and checks the panel, the levels and the action hold
// after each stretch. The usual order is to grant team experience, allow the start-up, and then
// stop the processer of the player that is not under test. The granted experience only creates a
// debt: a player's own level rises when a skill is chosen, by a tap for the user or by a timer for
// the partner. Tests that stop the flow allow the start-up again after the continue and find the
// unpaid levels still owed.
class LevelUpFlow : public LevelUpTest {};

class MultiLevelUpFlow : public LevelUpTest {
  protected:
    // Set in the constructor because SetUp reads the flag when it makes the two players; a test
    // body would be too late.
    MultiLevelUpFlow() { multiQuest = true; }
};

TEST_F(LevelUpFlow, ThreeLevelsAtOnceInSoloGiveThreePanelsInARowWithTheActionHeldThroughout) {
    // The user stays at level 1 while the team reaches 4, so three choices are owed.
    TeamReaches(4);
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*partner).Stop();
    Steps(2);
    for (int panelNumber = 1; panelNumber <= 3; ++panelNumber) {
        SkillSelectorV2401* panel = ShownPanel();
        ASSERT_NE(panel, nullptr) << "panel " << panelNumber;
        EXPECT_TRUE(panel->CanPauseIngame());
        EXPECT_TRUE(user->IsNowSkillSelect());
        EXPECT_TRUE(game->GetActionPauseRequestForFirstProcessManager()) << "panel " << panelNumber;
        EXPECT_FLOAT_EQ(panel->RemainingTime(), 900.0f) << "held: the time does not run";
        EXPECT_EQ(Level(*user), panelNumber);
        TapLeft(*panel);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Level(*user), panelNumber + 1);
        // The level has already risen at the tap, but the panel finishes only 28 frames later. The
        // hold must last over that gap; the two further frames bring the next panel or, after the
        // third, release the hold.
        Steps(28);
        EXPECT_TRUE(game->GetActionPauseRequestForFirstProcessManager()) << "between panels " << panelNumber;
        Steps(2);
    }
    EXPECT_EQ(ShownPanel(), nullptr);
    EXPECT_EQ(Level(*user), 4);
    EXPECT_FALSE(game->GetActionPauseRequestForFirstProcessManager());
    EXPECT_FALSE(user->IsNowSkillSelect());
    EXPECT_FALSE(ProcesserOf(*user).NowLevelUpProcessing());
}

TEST_F(MultiLevelUpFlow, EachNextPanelStartsWithWhatWasLeftPlusTheRepeatTimeCappedAtTheFirst) {
    TeamReaches(4);
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*partner).Stop();
    Steps(2);
    // About 400 left on the first panel: the second gets about 700 (400 + 300); about 660 left on
    // the second: the third gets 900 (capped).
    float expectedStart = 900.0f;
    for (const int wait : {500, 40, 40}) {
        SkillSelectorV2401* panel = ShownPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->CanPauseIngame());
        EXPECT_FALSE(game->GetActionPauseRequestForFirstProcessManager()) << "a multi quest goes on";
        EXPECT_NEAR(panel->RemainingTime(), expectedStart, 2.0f);
        // TapLeft itself runs kLockFrames + 2 frames before it taps, so these are taken off to
        // make the tap land the given number of frames after the check above. A wait below
        // kLockFrames + 2 would make the count negative.
        Steps(wait - kLockFrames - 2);
        TapLeft(*panel);
        if (HasFatalFailure()) return;
        const float left = panel->RemainingTime();
        EXPECT_NEAR(left, expectedStart - static_cast<float>(wait), 3.0f);
        // Worked out from the time measured at the tap, not from the ideal value, so a frame or
        // two of drift does not add up over the panels.
        expectedStart = std::min(900.0f, 300.0f + left);
        Steps(30);
    }
    EXPECT_EQ(Level(*user), 4);
}

TEST_F(LevelUpFlow, AStopTakesThePanelDownAndLiftsTheHold) {
    TeamReaches(3);
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*partner).Stop();
    Steps(2);
    ASSERT_NE(ShownPanel(), nullptr);
    ASSERT_TRUE(game->GetActionPauseRequestForFirstProcessManager());
    skills->StopSkillProcessers();
    Step();
    EXPECT_EQ(ShownPanel(), nullptr);
    EXPECT_FALSE(game->GetActionPauseRequestForFirstProcessManager());
    EXPECT_FALSE(user->IsNowSkillSelect());
    EXPECT_FALSE(ProcesserOf(*user).NowLevelUpProcessing());
    // Two seconds without a new panel show that the stop lasts, and the level stays at 1 because
    // nothing was chosen.
    Steps(120);
    EXPECT_EQ(ShownPanel(), nullptr);
    EXPECT_EQ(Level(*user), 1);
    // A continue opens the owed panels again.
    skills->ContinueSkillProcessers();
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*partner).Stop();
    // No experience is added again: level 1 against the team's 3 is enough to open a panel.
    Steps(2);
    EXPECT_NE(ShownPanel(), nullptr);
    EXPECT_TRUE(game->GetActionPauseRequestForFirstProcessManager());
}

TEST_F(LevelUpFlow, APanelThatCannotBeMadeStopsTheFlowOnceWithAnErrorAndHoldsNothing) {
    testsupport::LogCapture log({"The level-up flow of player 1 stopped"});
    // The panel is lent from this catalogue, so it has to be gone before the start-up is allowed.
    engine::Destroy(engine::FindFirstObjectByType<LevelUpCatalogue>()->gameObject());
    Step();
    TeamReaches(2);
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*partner).Stop();
    Steps(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "needs the in-game catalogue"));
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_FALSE(ProcesserOf(*user).IsRunning());
    EXPECT_FALSE(ProcesserOf(*user).NowLevelUpProcessing());
    EXPECT_FALSE(game->GetActionPauseRequestForFirstProcessManager());
    EXPECT_FALSE(user->IsNowSkillSelect());
    // A flow that tried again on later frames would log more errors here.
    Steps(60);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

TEST_F(LevelUpFlow, AProcesserPerPlayerInRegistryOrderWaitsForStartUp) {
    // ProcesserOf picks by player id minus one, so the other tests rely on this order.
    EXPECT_EQ(ProcesserOf(*user).GetPlayer(), user);
    EXPECT_EQ(ProcesserOf(*partner).GetPlayer(), partner);
    EXPECT_FALSE(skills->EnableStartUpSkillUpFlag);
    TeamReaches(3);
    // Long enough for two automatic choices at one a second, so an unchanged level means that the
    // flow is waiting, not that it is slow.
    Steps(120);
    EXPECT_EQ(Level(*partner), 1);
    EXPECT_FALSE(ProcesserOf(*partner).NowLevelUpProcessing());
    skills->EnableStartUpSkillUp(true);
    EXPECT_TRUE(skills->EnableStartUpSkillUpFlag);
    EXPECT_TRUE(ProcesserOf(*user).EnableStartSkillUp);
    EXPECT_TRUE(ProcesserOf(*partner).EnableStartSkillUp);
}

TEST_F(LevelUpFlow, APartnerOwedTwoLevelsTakesOneSkillASecond) {
    const int before = OwnedLevelSum(*partner);
    TeamReaches(3);
    PartnerOnly();
    Steps(2);
    ASSERT_TRUE(ProcesserOf(*partner).NowLevelUpProcessing());
    EXPECT_TRUE(partner->IsNowSkillSelect());
    // The checks bracket each choice: level 1 after 57 frames and 2 after 67, then still 2 after
    // 117 and 3 after 127, which puts the choices near frames 60 and 120.
    Steps(55);
    EXPECT_EQ(Level(*partner), 1);
    Steps(10);
    EXPECT_EQ(Level(*partner), 2);
    EXPECT_EQ(OwnedLevelSum(*partner), before + 1);
    Steps(50);
    EXPECT_EQ(Level(*partner), 2);
    Steps(10);
    EXPECT_EQ(Level(*partner), 3);
    EXPECT_EQ(OwnedLevelSum(*partner), before + 2);
    Step();
    EXPECT_FALSE(partner->IsNowSkillSelect());
    EXPECT_FALSE(ProcesserOf(*partner).NowLevelUpProcessing());
    // The partner never holds the action.
    EXPECT_FALSE(game->GetActionPauseRequestForFirstProcessManager());
    // With the debt paid, two more seconds must bring no further level.
    Steps(120);
    EXPECT_EQ(Level(*partner), 3);
}

// The user's choice on the panel and the partner's automatic one each tell the player's debug
// hook, with the player's id.
TEST_F(LevelUpFlow, EachLevelUpsSkillChoiceReachesTheDebugHookWithThePlayersId) {
    using playertest::RecordingPlayerDebugHook;
    RecordingPlayerDebugHook& userHook = RecordingPlayerDebugHook::InstallOn(*user);
    RecordingPlayerDebugHook& partnerHook = RecordingPlayerDebugHook::InstallOn(*partner);
    TeamReaches(2);
    skills->EnableStartUpSkillUp(true);
    // Neither processer is stopped here, as both hooks are to be told in the same run.
    Steps(2);
    SkillSelectorV2401* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    // Opening the panel alone tells the hook nothing; the tap does.
    EXPECT_TRUE(userHook.skillLevelPlayerIds.empty());
    TapLeft(*panel);
    if (HasFatalFailure()) return;
    EXPECT_EQ(userHook.skillLevelPlayerIds, std::vector<int>{1});
    Steps(150);
    EXPECT_EQ(Level(*partner), 2);
    EXPECT_EQ(partnerHook.skillLevelPlayerIds, std::vector<int>{2});
    // Still a single entry, so the partner's choice went to the partner's hook only.
    EXPECT_EQ(userHook.skillLevelPlayerIds, std::vector<int>{1});
}

TEST_F(LevelUpFlow, AStoppedPartnerLeavesTheSkillSelectState) {
    TeamReaches(3);
    PartnerOnly();
    // Past the first choice near frame 60 and short of the second near 120, so the stop comes with
    // one level still owed.
    Steps(70);
    ASSERT_EQ(Level(*partner), 2);
    skills->StopSkillProcessers();
    Steps(2);
    EXPECT_FALSE(partner->IsNowSkillSelect());
    Steps(120);
    EXPECT_EQ(Level(*partner), 2);
    skills->ContinueSkillProcessers();
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*user).Stop();
    Steps(70);
    EXPECT_EQ(Level(*partner), 3);
}

TEST_F(LevelUpFlow, TheTeamLevelCapEndsTheLevelUps) {
    TeamReaches(players->PlayerMaxLevel());
    // Experience beyond the last level's total, which must not give an extra level.
    user->AddExp(10000);
    PartnerOnly();
    // Going from level 1 to the cap takes one choice fewer than the cap, at 60 frames each. For a
    // cap of 10 that is 540 frames of the 660 run, and the two seconds to spare would show a
    // level-up past the cap.
    Steps(60 * players->PlayerMaxLevel() + 60);
    EXPECT_EQ(Level(*partner), players->PlayerMaxLevel());
    EXPECT_FALSE(ProcesserOf(*partner).NowLevelUpProcessing());
}

}  // namespace
}  // namespace leveluptest
