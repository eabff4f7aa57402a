// The level-up panel on the shipped template and the sample data: the offer on the buttons, the
// time to choose and its label, the input lock, the time-out, the solo pause, an auto-played
// slot, the developer auto-pick, taking a skill, and the HUD's skill frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/ScriptedDraws.h"
#include "SelectorFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "support/LogCapture.h"

namespace {

using selectortest::SelectorTest;

// The sample's first panel has 15 s (900 frames), each further one 5 s more; here 30 s.
const char* const kInitialTime30Seconds =
    "UPDATE master_in_game_commons SET parameter = '300000' WHERE id = 1;";

// The fixture adds nothing to SelectorTest; it gives these cases a suite name of their own. Party,
// Make, Open, Step and the other helpers come from the base.
class SkillSelector : public SelectorTest {};

// The same script is drawn twice, once directly from the player's skills and once by the panel.
// The direct result therefore says what the panel must hold: the recommended kind is moved to the
// front and the other two keep their order, so {a, weapon, b} becomes {weapon, a, b}.
TEST_F(SkillSelector, TheRecommendedKindGoesLeftWithItsMarkAndTheRestFollowInOfferOrder) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    PlayerSkills& owned = *player->playerSkills;
    const Kind weapon = StartWithWeapon(*player);
    // Slot 0 skips the owned pick (99) and takes the second growth-attack candidate; slots 1 and 2
    // (level 1) take the first growth-attack candidate left, the weapon first.
    const std::deque<int> script = {99, 1, 0, 0};
    std::vector<Kind> offer;
    {
        // The inner block ends the first scripted source before the second one is built from the
        // same script.
        skilltest::ScriptedDraws draws(script);
        owned.GetSelectSkillList(offer, 3, player->statuses.Level);
    }
    ASSERT_EQ(offer.size(), 3u);
    // If the weapon were already first in the offer, the move to the left could not be seen, so
    // the script must put it in the middle.
    ASSERT_EQ(offer[1], weapon);
    ASSERT_EQ(owned.SearchImportantSkill(offer), weapon);

    skilltest::ScriptedDraws draws(script);
    SkillSelectorV2401* panel = Open(0, true);
    // Opening the panel has to use up the whole script; otherwise its offer would not rest on the
    // same draws as the direct call.
    EXPECT_TRUE(draws.Spent());
    EXPECT_EQ(panel->SelectSkillList(), (std::vector<Kind>{weapon, offer[0], offer[2]}));
    ASSERT_EQ(panel->SelectButtons().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SkillSelectButton6* button = Button(*panel, i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->SkillKind(), panel->SelectSkillList()[i]);
        EXPECT_EQ(button->IsRecommend(), i == 0);
        EXPECT_EQ(button->recommendObject->activeSelf(), i == 0);
        // The three buttons stand 355 apart around the middle: x is -355, 0 and 355 for i = 0, 1
        // and 2.
        EXPECT_EQ(button->transform()->localPosition(), engine::Vector3(355.0f * i - 355.0f, -70.0f, 0.0f));
        EXPECT_TRUE(button->gameObject()->activeSelf());
    }
    EXPECT_FALSE(panel->skillButtonBase->activeSelf());
}

// The time given is the smaller of left + 300 and 1800. 1000 gives 1300, 1700 would give 2000 and
// is cut to 1800, and with nothing left the panel still gets 300 frames.
TEST_F(SkillSelector, TheTimeLeftOnThePreviousPanelCarriesOverWithTheRepeatExtraUpToTheInitialTime) {
    ASSERT_NE(Party(kInitialTime30Seconds), nullptr);
    ASSERT_FLOAT_EQ(skills->SkillSelectInitialAndMaxTime, 1800.0f);
    ASSERT_FLOAT_EQ(skills->SkillSelectRepeatExtraTime, 300.0f);
    const std::pair<float, float> cases[] = {{1000, 1300}, {1700, 1800}, {1800, 1800}, {0, 300}};
    for (const auto& [left, given] : cases) {
        SCOPED_TRACE(left);
        // The solo pause holds the timer, so the value read after opening is still exactly the one
        // given.
        SkillSelectorV2401* panel = Open(left, true);
        EXPECT_FLOAT_EQ(panel->RemainingTime(), given);
        engine::Destroy(panel->gameObject());
        // One step lets the destruction go through before the next panel is made.
        Step();
    }
}

// While time is left the label is the whole seconds plus one: 599 frames are 9 whole seconds and
// show "10", 600 show "11", 1 shows "1". At zero that rule would still give "1", so the end has
// its own "0".
TEST_F(SkillSelector, TheLabelShowsTheStartedSecondAndZeroOnceTheTimeIsOut) {
    ASSERT_NE(Party(), nullptr);
    struct Case {
        float remain;
        const char* label;
    };
    // A panel with the time left one frame later: one frame runs before the label is read.
    for (const Case& c : {Case{599, "10"}, Case{600, "11"}, Case{60, "2"}, Case{59, "1"}, Case{1, "1"}}) {
        SCOPED_TRACE(c.remain);
        // The panel adds the 300 frames of repeat time and the step takes one off. For 599 the
        // argument is 300, which gives 600 and then 599; for the small cases it is negative, as
        // -239 for 60.
        SkillSelectorV2401* panel = Make(c.remain + 1 - 300, false);
        Step();
        ASSERT_FLOAT_EQ(panel->RemainingTime(), c.remain);
        EXPECT_EQ(panel->timerText->text(), c.label);
        engine::Destroy(panel->gameObject());
        Step();
    }
    SkillSelectorV2401* panel = Open(0, false);
    while (panel->RemainingTime() > 0)
        Step();
    EXPECT_EQ(panel->timerText->text(), "0");
}

// Taps are tried up to the last locked frame and then once after it. The decision takes effect
// inside the tap itself: the skill, the level and the counter are checked before another frame
// runs.
TEST_F(SkillSelector, ATapInsideTheInputLockDoesNothingAndAfterItTakesTheSkillAndALevel) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    // With the solo pause no time-out can take a skill during the lock, so a change of level could
    // come only from a tap.
    SkillSelectorV2401* panel = Open(0, true);
    ASSERT_GE(panel->SelectButtons().size(), 2u);
    SkillSelectButton6* button = Button(*panel, 1);
    const Kind kind = button->SkillKind();
    const int skillLevel = player->GetSkillLevel(kind);
    const int level = player->statuses.Level;
    // Open has already run the panel's first frame and the loop runs kLockFrames - 2 more, so the
    // checks below see frame kLockFrames - 1, still locked.
    for (int frame = 1; frame < kLockFrames - 1; ++frame) {
        button->OnPointerClick();
        Step();
    }
    EXPECT_FALSE(panel->EnableButtonInput);
    EXPECT_FALSE(button->IsDecided());
    EXPECT_EQ(player->GetSkillLevel(kind), skillLevel);
    EXPECT_EQ(player->statuses.Level, level);
    EXPECT_EQ(panel->GetDecideCouont(), 0);

    // Two more frames lead to kLockFrames + 1, just past the lock.
    Steps(2);
    ASSERT_TRUE(panel->EnableButtonInput);
    button->OnPointerClick();
    EXPECT_TRUE(button->IsDecided());
    EXPECT_EQ(player->GetSkillLevel(kind), skillLevel + 1);
    EXPECT_EQ(player->statuses.Level, level + 1);
    EXPECT_EQ(panel->GetDecideCouont(), 1);
    EXPECT_TRUE(Shown(button->checkMarkImage.Get()));
    // The check mark starts enlarged at 1.3 in the tap itself and shrinks to 1.0 over the next
    // frames.
    EXPECT_FLOAT_EQ(button->checkMarkImage->transform()->localScale().x, 1.3f);
    // One skill per panel.
    SkillSelectButton6* other = Button(*panel, 0);
    // The second tap comes in the same frame as the first, before the panel has changed its phase,
    // so it must be refused by the decision already made.
    other->OnPointerClick();
    EXPECT_FALSE(other->IsDecided());
    EXPECT_EQ(player->statuses.Level, level + 1);
    EXPECT_FALSE(Shown(other->checkMarkImage.Get()));
    Step();
    EXPECT_EQ(panel->Phase(), 2);
    Steps(6);  // the check mark settles in 0.1 s
    EXPECT_FLOAT_EQ(button->checkMarkImage->transform()->localScale().x, 1.0f);
    for (const auto& ref : panel->SelectButtons())
        EXPECT_FALSE(ref->Interactable);
    // The panel finishes 28 frames after it enters phase 2, and six of them went by while the
    // check mark settled.
    EXPECT_EQ(FramesUntilFinished(*panel), 28 - 6);
    EXPECT_EQ(panel->Status(), Status::SkillSelected);
}

// With nothing carried over and no pause, the panel gets just the 300 frames of repeat time. The
// time-out then goes the same way as a tap: the left button is decided, the skill and the player
// gain a level, and the closing phase runs its 28 frames.
TEST_F(SkillSelector, ATimeOutTakesTheLeftButtonAndReportsFinished28FramesLater) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    SkillSelectorV2401* panel = Open(0, false);
    ASSERT_TRUE(Shown(panel->timerObject->transform()));
    // The front of the list belongs to the left button, the one a time-out takes.
    const Kind left = panel->SelectSkillList().front();
    const int skillLevel = player->GetSkillLevel(left);
    const int level = player->statuses.Level;
    // Counting starts at 1 because Open has run the first frame. The bound of 400 keeps a timer
    // that does not run out from hanging the test.
    int frames = 1;
    while (panel->Phase() == 1 && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 300);
    EXPECT_LE(panel->RemainingTime(), 0.0f);
    EXPECT_TRUE(Button(*panel, 0)->IsDecided());
    EXPECT_EQ(player->GetSkillLevel(left), skillLevel + 1);
    EXPECT_EQ(player->statuses.Level, level + 1);
    // The choice is made, but the status stays Processing until the closing phase is over; whoever
    // waits for the result must not read it earlier.
    EXPECT_EQ(panel->Status(), Status::Processing);
    EXPECT_EQ(FramesUntilFinished(*panel), 28);
    EXPECT_EQ(panel->Status(), Status::SkillSelected);
}

// The text closed such a panel without a choice; with a repeat time below the lock the panels
// would open and expire for ever.
TEST_F(SkillSelector, ATimeOutInsideTheInputLockWaitsForTheLockAndThenTakesTheLeftButton) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    // Five frames of repeat time with nothing carried over run out long before the lock ends.
    skills->SkillSelectRepeatExtraTime = 5.0f;
    SkillSelectorV2401* panel = Open(0, false);
    const Kind left = panel->SelectSkillList().front();
    const int leftLevel = player->GetSkillLevel(left);
    const int level = player->statuses.Level;
    // Eleven frames have run with Open's own, so the time is out, yet the panel must stay in phase
    // 1 with nothing decided.
    Steps(10);
    EXPECT_LE(panel->RemainingTime(), 0.0f);
    EXPECT_EQ(panel->Phase(), 1);
    EXPECT_FALSE(Button(*panel, 0)->IsDecided());
    int frames = 11;
    while (panel->Phase() == 1 && frames < 100) {
        Step();
        ++frames;
    }
    // The lower bound proves that the lock was waited for; the upper one leaves two frames for the
    // panel to notice that it is off and to decide.
    EXPECT_GE(frames, kLockFrames);
    EXPECT_LE(frames, kLockFrames + 2);
    EXPECT_TRUE(Button(*panel, 0)->IsDecided());
    EXPECT_EQ(player->GetSkillLevel(left), leftLevel + 1);
    EXPECT_EQ(player->statuses.Level, level + 1);
    EXPECT_EQ(FramesUntilFinished(*panel), 28);
    EXPECT_EQ(panel->Status(), Status::SkillSelected);
}

// The longer initial time is needed here: 1000 + 300 = 1300 fits under the cap of 1800 but would
// be cut to the sample's 900. The 2000 steps are more than those 1300 frames, so a running timer
// would have expired.
TEST_F(SkillSelector, WithTheSoloPauseTheTimerIsHiddenAndNeverRunsOut) {
    Player* player = Party(kInitialTime30Seconds);
    ASSERT_NE(player, nullptr);
    SkillSelectorV2401* panel = Open(1000, true);
    EXPECT_TRUE(panel->CanPauseIngame());
    EXPECT_FALSE(panel->timerObject->activeSelf());
    Steps(2000);
    EXPECT_FLOAT_EQ(panel->RemainingTime(), 1300.0f);
    EXPECT_EQ(panel->Phase(), 1);
    EXPECT_FALSE(panel->IsFinished());
    for (const auto& ref : panel->SelectButtons())
        EXPECT_FALSE(ref->IsDecided());
}

// Neither argument of Make counts for such a slot: the 1000 frames left are replaced by the short
// time, and the pause asked for is refused, so the timer is shown and runs. The expected value is
// one lower for the single step.
TEST_F(SkillSelector, AnAutoPlayedSlotOfTheUserHasTheShortTimeAndNoPause) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    player->SwitchToNpcControl(false);
    ASSERT_TRUE(player->IsVariableNpc());
    SkillSelectorV2401* panel = Make(1000, true);
    EXPECT_TRUE(panel->UseShortTimer());
    EXPECT_FALSE(panel->CanPauseIngame());
    Step();
    EXPECT_FLOAT_EQ(panel->RemainingTime(), skills->SkillSelectTimerFrameForVariableNpc - 1.0f);
    EXPECT_TRUE(panel->timerObject->activeSelf());
}

TEST_F(SkillSelector, TheDeveloperAutoPickTakesTheLeftButtonTheFirstFrameTheLockIsOff) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    SkillSelectorAutoPick autoPick;
    // The scope installs the auto-pick for this test alone; it ends with the test, so later panels
    // do not find it.
    Installed<SkillSelectorAutoPick>::Scope autoPickScope(autoPick);
    SkillSelectorV2401* panel = Open(0, true);
    const int level = player->statuses.Level;
    int frames = 1;
    while (!panel->EnableButtonInput && frames < 100) {
        Step();
        ++frames;
        // After each step that leaves the lock on, the left button must still be undecided. The
        // step that ends the lock is left out, since the pick may already fall in it.
        if (!panel->EnableButtonInput) {
            EXPECT_FALSE(Button(*panel, 0)->IsDecided());
        }
    }
    // If the pick did not come in the frame that ended the lock, one more frame is allowed for it.
    if (!Button(*panel, 0)->IsDecided()) Step();
    EXPECT_TRUE(Button(*panel, 0)->IsDecided());
    EXPECT_EQ(player->statuses.Level, level + 1);
    EXPECT_EQ(FramesUntilFinished(*panel), 28);
}

// This is the counterpart of the auto-pick test: the same paused panel runs well past the lock,
// and without the installed pick nothing decides for the player.
TEST_F(SkillSelector, WithoutTheDeveloperAutoPickAPausedPanelWaitsForATap) {
    ASSERT_NE(Party(), nullptr);
    SkillSelectorV2401* panel = Open(0, true);
    Steps(kLockFrames + 10);
    EXPECT_TRUE(panel->EnableButtonInput);
    EXPECT_EQ(panel->Phase(), 1);
    EXPECT_FALSE(Button(*panel, 0)->IsDecided());
}

// An empty offer ends the panel in its first frame, before it touches the HUD, so no hide call is
// recorded. Its destruction still asks for the frames to be shown, which gives the lone true at
// the end.
TEST_F(SkillSelector, NothingToOfferIsUnavailableAtOnceAndTheHudFramesHideWhileAPanelIsOpen) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    // Without the weapon skill of the set-up either: the owned weapon is always offered.
    player->playerSkills->DebugResetAttackSkills();
    player->playerSkills->SetPossibleLearnAttackSkills({});
    player->playerSkills->SetPossibleLearnSupportSkills({});
    std::vector<Kind> offer;
    // The direct call makes sure that the offer is empty for a lack of candidates, before the
    // panel is blamed for having no buttons.
    player->playerSkills->GetSelectSkillList(offer, 3, 1);
    ASSERT_TRUE(offer.empty());
    SkillSelectorV2401* empty = Open(0, true);
    EXPECT_TRUE(empty->IsFinished());
    EXPECT_EQ(empty->Status(), Status::Unavailable);
    EXPECT_TRUE(empty->SelectButtons().empty());
    EXPECT_TRUE(frames.calls.empty());
    engine::Destroy(empty->gameObject());
    Step();
    EXPECT_EQ(frames.calls, (std::vector<bool>{true}));
}

TEST_F(SkillSelector, TheHudFramesHideAtTheOpeningAndShowAgainWhenThePanelGoes) {
    ASSERT_NE(Party(), nullptr);
    SkillSelectorV2401* panel = Open(0, true);
    // The recorder keeps one bool for each call: false hides the HUD's skill frames, true shows
    // them.
    EXPECT_EQ(frames.calls, (std::vector<bool>{false}));
    engine::Destroy(panel->gameObject());
    Step();
    EXPECT_EQ(frames.calls, (std::vector<bool>{false, true}));
}

// The pulse marks an owned attack skill whose required support skill is among the buttons. The
// support skill learnt here is a different one, so its icon must show but stay still.
TEST_F(SkillSelector, TheIconRowsShowTheOwnedSkillsAndPulseTheOnesWhoseSupportSkillIsOffered) {
    Player* player = Party();
    ASSERT_NE(player, nullptr);
    const Kind weapon = StartWithWeapon(*player);
    player->playerSkills->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    // From level 20 the second slot offers the support skill the weapon needs to evolve.
    player->statuses.Level = 20;
    SkillSelectorV2401* panel = Open(0, true);
    const Kind needed = skills->GetRequiredSupportSkill(weapon);
    const auto& offered = panel->SelectSkillList();
    // Without the needed support skill in the offer there would be no pulse to look for, so the
    // test stops here.
    ASSERT_NE(std::find(offered.begin(), offered.end(), needed), offered.end());
    ASSERT_EQ(panel->attackSkillIcons.size(), 5u);
    ASSERT_EQ(panel->supportSkillIcons.size(), 5u);
    EXPECT_TRUE(Shown(panel->attackSkillIcons[0].Get()));
    EXPECT_EQ(panel->attackSkillIcons[0]->sprite(), icons.GetSkillIcon(weapon));
    EXPECT_TRUE(Shown(panel->supportSkillIcons[0].Get()));
    EXPECT_EQ(panel->supportSkillIcons[0]->sprite(), icons.GetSkillIcon(Kind::SupportSkillAttackPowerUp));
    // One attack skill and one support skill are owned, so the four slots after the first stay
    // hidden in both rows.
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(Shown(panel->attackSkillIcons[i].Get())) << i;
        EXPECT_FALSE(Shown(panel->supportSkillIcons[i].Get())) << i;
    }
    // Eight frames are enough to catch the weapon's icon above its normal size, while the support
    // icon keeps scale 1.
    Steps(8);
    EXPECT_GT(panel->attackSkillIcons[0]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->supportSkillIcons[0]->transform()->localScale().x, 1.0f);
}

TEST_F(SkillSelector, APanelWithoutItsButtonTemplateIsUnavailableAndLogsItsTemplateAddress) {
    ASSERT_NE(Party(), nullptr);
    testsupport::LogCapture log({"UI/SkillSelectorV2401.prefab"});
    // Make does not run the first frame, in which the buttons are built, so the template can still
    // be taken away; Open would be too late.
    SkillSelectorV2401* panel = Make(0, true);
    engine::Destroy(panel->skillButtonBase.Get());
    panel->skillButtonBase = nullptr;
    Step();
    EXPECT_EQ(panel->Status(), Status::Unavailable);
    EXPECT_TRUE(panel->SelectButtons().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no skillButtonBase"));
}

// A plain TEST is enough, as the registration needs neither a party nor a panel.
TEST(SkillSelectorRegistration, AgreesWithTheCatalogueRowAndItsBase) {
    const std::string_view bases[] = {"SkillSelectorBase"};
    EXPECT_EQ(CheckComponentRegistration(IngameManagerDefs::LoadedObjects::SkillSelectorV2401,
                                         "SkillSelectorV2401", bases),
              "");
}

// No frame is run, so the references are checked as the template delivers them, before the panel's
// own code can fill or change one.
TEST_F(SkillSelector, TheShippedTemplateHoldsTheTimerTheIconRowsAndAHiddenButtonWithAllItsParts) {
    engine::GameObject* made = Template().Instantiate(registry_);
    const auto* panel = made->GetComponent<SkillSelectorV2401>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->timerText);
    EXPECT_TRUE(panel->timerObject);
    EXPECT_TRUE(panel->skillButtonParent);
    ASSERT_EQ(panel->attackSkillIcons.size(), 5u);
    ASSERT_EQ(panel->supportSkillIcons.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(panel->attackSkillIcons[i]) << i;
        EXPECT_TRUE(panel->supportSkillIcons[i]) << i;
    }
    ASSERT_TRUE(panel->skillButtonBase);
    // The template button has to be inactive in the prefab, or it would show beside the buttons
    // offered.
    EXPECT_FALSE(panel->skillButtonBase->activeSelf());
    const auto* button = panel->skillButtonBase->GetComponent<SkillSelectButton6>();
    ASSERT_NE(button, nullptr);
    for (bool set :
         {bool(button->nameText), bool(button->descriptionText), bool(button->iconImage),
          bool(button->attackSkillFrameImage), bool(button->supprtSkillFrameImage),
          bool(button->evolveSkillFrameImage), bool(button->checkMarkImage), bool(button->evoFrameImage),
          bool(button->newIconImage), bool(button->evoPanelObject), bool(button->recommendObject)})
        EXPECT_TRUE(set);
    EXPECT_EQ(button->starImages.size(), 5u);
    EXPECT_EQ(button->starBGImages.size(), 5u);
    EXPECT_EQ(button->evoSkillIconImages.size(), 4u);
    // The sizes alone would accept empty entries, so each image in the three lists is checked too.
    for (const auto* list : {&button->starImages, &button->starBGImages, &button->evoSkillIconImages})
        for (const auto& image : *list)
            EXPECT_TRUE(image);
    EXPECT_EQ(button->impossibleColor, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
