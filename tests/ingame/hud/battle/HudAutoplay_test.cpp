// The HUD's auto-play button with the real player: its look by the quest's condition and the
// player's control, the locked button's balloon (a scripted tap opens it, it closes by itself
// after 3 s of real time, a second tap closes it, a new balloon's timer replaces the old one, the
// button's destruction ends it) and the switches between the user and the partner AI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudPlayerFixture.h"
#include "LogCapture.h"
#include "engine/loop/Time.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/RectTransformUtility.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/InGameAutoplayingButton.h"
#include "ingame/player/PlayerSeams.h"

namespace {

using ControlType = IAutoPlayingCondition::ControlType;

// The quest's condition record as the in-game manager answers it; the saved choices recorded.
struct QuestCondition : IAutoPlayingCondition {
    // The tests change this record directly. It announces nothing, so a button shows the change
    // only after UpdateVisual or a control change.
    GameManager::AutoPlayingCondition record;
    std::vector<ControlType> saved;
    bool IsActive() const override { return record.IsAutoPlayActive(); }
    bool IsAvailable() const override { return record.available; }
    int RequiredBattlePower() const override { return record.requiredBattlePower; }
    // Kept in order, so a test can check both which choices were saved and that none was saved
    // twice.
    void SavePreviousControl(ControlType controlType) override { saved.push_back(controlType); }
};

class HudAutoplayTest : public hudplayertest::HudPlayerTest {
  protected:
    void SetUp() override {
        HudPlayerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* object = hud->transform()->Find("AutoplayingButton")->gameObject();
        button = object->GetComponent<InGameAutoplayingButton>();
        ASSERT_NE(button, nullptr);
    }
    static bool Shown(const engine::Component* component) {
        // Shown means that the object and its parents are all active. A null component counts as
        // not shown.
        return component && component->gameObject()->activeInHierarchy();
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    // A finger's tap on the middle of the button's rect, as an input script of two frames.
    void Tap(engine::Component& target) {
        // The canvas is a screen-space overlay, so the rect is found without a camera.
        const engine::Rect rect =
            engine::RectTransformUtility::ScreenRect(target.GetComponent<engine::RectTransform>(), nullptr);
        const engine::Vector2 centre = rect.center();
        // Scripts count y from the top of the 720-pixel screen and the rect from the bottom: a
        // centre at y = 100 is written as 620.
        const std::string point = std::to_string(static_cast<int>(centre.x)) + " " +
                                  std::to_string(static_cast<int>(720.0f - centre.y));
        // Script frames are absolute. At frame 100 the finger goes down in 101 and up in 102, and
        // the extra frame 103 lets the click take effect.
        const long now = engine::Time::frameCount();
        ASSERT_NO_FATAL_FAILURE(Play(std::to_string(now + 1) + " down 0 " + point + "\n" +
                                         std::to_string(now + 2) + " up 0 " + point + "\n",
                                     1));
    }
    // Frames of `seconds` each until `seconds` of real time have passed.
    void Wait(double seconds) {
        // Each frame lasts 1/60 s, so 2.9 s are 174 frames. The small margin keeps rounding in the
        // repeated sum from adding one more.
        for (double passed = 0.0; passed + 1e-9 < seconds; passed += 1.0 / 60)
            Frame(1.0 / 60);
    }

    QuestCondition condition;
    // Declared after `condition`, so it is installed later and removed earlier than the object it
    // refers to. As a member it is in place before SetUp makes the HUD.
    Installed<IAutoPlayingCondition>::Scope conditionScope{condition};
    InGameAutoplayingButton* button = nullptr;
};

TEST_F(HudAutoplayTest, TheLookFollowsTheConditionAndThePlayersControl) {
    // Inputs first, then the expected look. One of the three buttons shows: locked whenever auto
    // play is unavailable, otherwise actived for the partner and normal for the user. The
    // balloon's view depends on the required power alone: 0 selects the nothing view, and 1 is
    // already enough for the unmatched one.
    const struct {
        bool available;
        bool partner;
        int requiredPower;
        bool locked, actived, normal, unmatched, nothing;
    } cases[] = {
        {false, false, 0, true, false, false, false, true},
        {false, false, 25000, true, false, false, true, false},
        {true, false, 0, false, false, true, false, true},
        {true, true, 0, false, true, false, false, true},
        {true, true, 1, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        condition.record.available = c.available;
        condition.record.requiredBattlePower = c.requiredPower;
        if (c.partner)
            player->SwitchToNpcControl(false);
        else
            player->SwitchToUserControl(false);
        ASSERT_EQ(player->IsVariableNpc(), c.partner);
        // Called by hand because the edited record tells nobody of its change.
        button->UpdateVisual();
        const std::string where = std::to_string(c.available) + " " + std::to_string(c.partner) + " " +
                                  std::to_string(c.requiredPower);
        EXPECT_EQ(Shown(button->lockedButton.Get()), c.locked) << where;
        EXPECT_EQ(Shown(button->activedButton.Get()), c.actived) << where;
        EXPECT_EQ(Shown(button->normalButton.Get()), c.normal) << where;
        // Reads the view's own flag, since the balloon is never opened here and a hidden parent
        // would make both views count as not shown.
        EXPECT_EQ(button->balloonUnmatchedConditionView->activeSelf(), c.unmatched) << where;
        EXPECT_EQ(button->balloonSettingNothingView->activeSelf(), c.nothing) << where;
    }
}

TEST_F(HudAutoplayTest, ALockedTapShowsTheNothingBalloonWhichClosesByItselfAfterThreeRealSeconds) {
    ASSERT_TRUE(Shown(button->lockedButton.Get())) << "no auto play in this quest";
    EXPECT_FALSE(button->IsBalloonShown());
    ASSERT_NO_FATAL_FAILURE(Tap(*button->lockedButton));
    ASSERT_TRUE(button->IsBalloonShown());
    EXPECT_TRUE(Shown(button->balloonSettingNothingView.Get()));
    EXPECT_FALSE(Shown(button->balloonUnmatchedConditionView.Get()));
    // Real time: the paused game clock does not hold it.
    engine::Time::SetTimeScale(0.0f);
    // The two waits enclose the limit: still open after 2.9 s, closed after 3.1 s.
    Wait(2.9);
    EXPECT_TRUE(button->IsBalloonShown());
    Wait(0.2);
    EXPECT_FALSE(button->IsBalloonShown());
    // The time scale is static engine state, so it is put back once the check is done.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HudAutoplayTest, ASecondTapOrATapOnTheBalloonClosesItAndANewBalloonsTimerReplacesTheOld) {
    KorvoButton& locked = *button->lockedButton;
    // Calls the click handler directly; the path through real input is covered by the scripted tap
    // above.
    locked.CustomOnClickCallBack();
    EXPECT_TRUE(button->IsBalloonShown());
    Wait(1.0);
    locked.CustomOnClickCallBack();
    EXPECT_FALSE(button->IsBalloonShown()) << "the second tap";
    Wait(1.0);
    locked.CustomOnClickCallBack();
    ASSERT_TRUE(button->IsBalloonShown());
    // The first balloon's timer would end 3 s after the first tap: the new one runs 3 s from now.
    Wait(1.5);
    EXPECT_TRUE(button->IsBalloonShown());
    EXPECT_EQ(button->BoundTaskCount(), 1u) << "one timer runs";
    // 3.1 s after the second opening, when its own timer has run out.
    Wait(1.6);
    EXPECT_FALSE(button->IsBalloonShown());
    EXPECT_EQ(button->BoundTaskCount(), 0u);
    locked.CustomOnClickCallBack();
    button->balloonButton->CustomOnClickCallBack();
    EXPECT_FALSE(button->IsBalloonShown()) << "a tap on the balloon";
}

TEST_F(HudAutoplayTest, ATapOnNormalHandsThePlayerToThePartnerAndActivedTakesItBack) {
    condition.record.available = true;
    button->UpdateVisual();
    ASSERT_TRUE(Shown(button->normalButton.Get()));
    button->normalButton->CustomOnClickCallBack();
    EXPECT_TRUE(player->IsVariableNpc());
    EXPECT_EQ(condition.saved, (std::vector<ControlType>{ControlType::NPC}));
    // No UpdateVisual here: the switch itself must reach the button, unlike the edit of the record
    // above.
    EXPECT_TRUE(Shown(button->activedButton.Get())) << "the control change redraws it";
    EXPECT_FALSE(Shown(button->normalButton.Get()));
    button->activedButton->CustomOnClickCallBack();
    EXPECT_TRUE(player->IsUserControl());
    EXPECT_EQ(condition.saved, (std::vector<ControlType>{ControlType::NPC, ControlType::User}));
    EXPECT_TRUE(Shown(button->normalButton.Get()));
}

TEST_F(HudAutoplayTest, TheButtonDestroyedWhileItsBalloonTimerRunsLeavesNothingRunning) {
    // Lets the scheduler settle first, so that the difference measured below is the balloon's
    // timer alone.
    Step();
    const std::size_t pendingBefore = engine::Scheduler::Main().PendingCount();
    button->lockedButton->CustomOnClickCallBack();
    Step();
    EXPECT_EQ(engine::Scheduler::Main().PendingCount(), pendingBefore + 1);
    engine::Object::Destroy(button->gameObject());
    // The destruction is deferred, so the timer's task gets two frames to go.
    Steps(2);
    EXPECT_EQ(engine::Scheduler::Main().PendingCount(), pendingBefore);
    player->SwitchToNpcControl(false);
    // Longer than the timer's 3 s, so a timer that had survived would fire within this wait.
    Wait(3.5);
    EXPECT_TRUE(player->IsVariableNpc()) << "the control change reached no destroyed button";
}

TEST_F(HudAutoplayTest, ATemplateWithoutAPieceNamesTemplateAndFieldOnceAndRunsWithoutIt) {
    engine::GameObject* object = engine::GameObject::Create("AutoplayingButton");
    object->AddComponent<engine::RectTransform>();
    // Set up before the component is added, so an error logged at any point of its start is
    // counted.
    testsupport::LogCapture log({"Template 'ImgameUI' has no field 'focusedText'"});
    auto* bare = object->AddComponent<InGameAutoplayingButton>();
    // Borrows the pieces of the HUD's own button and leaves out focusedText, so only that field
    // can be reported.
    bare->lockedButton = button->lockedButton;
    bare->normalButton = button->normalButton;
    bare->activedButton = button->activedButton;
    bare->balloonButton = button->balloonButton;
    bare->balloonUnmatchedConditionView = button->balloonUnmatchedConditionView;
    bare->balloonSettingNothingView = button->balloonSettingNothingView;
    // Several frames with the field still missing, to show that the error is not logged again in
    // each.
    Steps(3);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    bare->lockedButton->CustomOnClickCallBack();
    EXPECT_TRUE(bare->IsBalloonShown());
}

}  // namespace
