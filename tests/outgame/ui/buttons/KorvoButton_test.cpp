#include "outgame/ui/buttons/KorvoButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "outgame/ui/KitFixture.h"

using namespace engine;

namespace {

// Buttons are 200 x 100; button A's centre is (200, 300) and B's (600, 300), top-left origin.
class KorvoButtonTest : public outgameuitest::KitTest {
  protected:
    // Its fields set before it wakes, as a template sets them; the button image is red when asked.
    KorvoButton* MakeButton(const char* name, float left, float top = 250, Color color = Color::white,
                            GameObject* parent = nullptr) {
        GameObject* object = Panel(name, engine::Rect(left, top, 200, 100), parent);
        object->SetActive(false);
        object->GetComponent<Image>()->SetColor(color);
        GameObject* label = Panel("Label", {}, object);
        label->GetComponent<Image>()->SetEnabled(false);
        label->AddComponent<Text>()->SetText(name);
        auto* button = object->AddComponent<KorvoButton>();
        button->partsList = {ObjectRef<GameObject>(object), ObjectRef<GameObject>(label)};
        button->CustomOnClickCallBack = Note(std::string(name) + " click");
        object->SetActive(true);
        return button;
    }
    static std::string Tap(const char* at, int down, int up) {
        return std::to_string(down) + " down 0 " + at + "\n" + std::to_string(up) + " up 0 " + at + "\n";
    }
    static float Scale(KorvoButton* button) { return button->transform()->localScale().x; }
    static Color PartColor(KorvoButton* button) { return button->GetComponent<Image>()->color(); }
};

TEST_F(KorvoButtonTest, AHeldButtonShrinksAndTintsThenClicksOnceOnRelease) {
    KorvoButton* a = MakeButton("A", 100, 250, Color(1, 0, 0, 1));
    ASSERT_NO_FATAL_FAILURE(
        Script("1 down 0 200 300\n21 up 0 203 300\n"));  // released within the 5.4-pixel threshold
    Run(20);                                             // held for 0.33 s
    EXPECT_TRUE(a->IsPointerDown());
    EXPECT_FLOAT_EQ(Scale(a), 0.8f);
    EXPECT_EQ(PartColor(a), Color(0.5f, 0, 0, 1));  // the hold tint times the part's own colour
    EXPECT_EQ(a->transform()->Find("Label")->gameObject()->GetComponent<Text>()->color(),
              Color(0.5f, 0.5f, 0.5f, 1) * Text().color());
    Run(20);
    EXPECT_FALSE(a->IsPointerDown());
    EXPECT_FLOAT_EQ(Scale(a), 1.0f);
    EXPECT_EQ(PartColor(a), Color(1, 0, 0, 1));
    // One click on release; the UI layer's click that follows is ignored.
    EXPECT_EQ(journal_, (std::vector<std::string>{"A click"}));
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP"}));
}

TEST_F(KorvoButtonTest, AReleaseFartherThanTheThresholdIsADragAndDoesNotClick) {
    // A button in a list that scrolls (a drag handler) from 10 pixels on, and one outside.
    GameObject* list = Panel("List", {});
    list->AddComponent<EventTrigger>();
    KorvoButton* listed = MakeButton("Listed", 100, 250, Color::white, list);
    KorvoButton* alone = MakeButton("Alone", 500);
    listed->CustomOnLongTapStopCallBack = Note("Listed stop");
    alone->CustomOnLongTapStopCallBack = Note("Alone stop");
    EXPECT_FLOAT_EQ(listed->dragThreshold(), 5.4f);  // 0.5 % of the 1080-pixel side
    ASSERT_NO_FATAL_FAILURE(
        Play("1 down 0 200 300\n2 move 0 206 300\n3 move 0 212 300\n4 up 0 212 300\n", 5));
    EXPECT_EQ(journal_, (std::vector<std::string>{"Listed stop"}));
    EXPECT_TRUE(sounds_.played.empty());
    // 6 pixels without a drag handler above: no click on release, but no drag either, so the UI
    // layer's click comes.
    journal_.clear();
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 600 300\n2 move 0 606 300\n3 up 0 606 300\n", 4));
    EXPECT_EQ(journal_, (std::vector<std::string>{"Alone stop", "Alone click"}));
    // The finger ends just off the button, close to the press: the click on release still comes.
    journal_.clear();
    alone->ignoreCheckInterval = true;
    Run(20);  // back to full size
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 698 300\n2 up 0 702 300\n", 3));
    EXPECT_EQ(journal_, (std::vector<std::string>{"Alone stop", "Alone click"}));
}

TEST_F(KorvoButtonTest, GuardedTapsWithinTheIntervalAreRefusedAndUnguardedOnesDoNotCount) {
    MakeButton("A", 100);
    MakeButton("B", 500);
    KorvoButton* free = MakeButton("Free", 700, 650);  // centre (800, 700)
    free->ignoreCheckInterval = true;
    // A at 0, B 0.5 s later (refused), Free twice in between, A 1.1 s after the first.
    ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2) + Tap("800 700", 10, 11) + Tap("600 300", 30, 31) +
                                     Tap("800 700", 40, 41) + Tap("200 300", 67, 68),
                                 70));
    EXPECT_EQ(journal_, (std::vector<std::string>{"A click", "Free click", "Free click", "A click"}));
    EXPECT_EQ(sounds_.played.size(), 4u);
}

TEST_F(KorvoButtonTest, AnUnguardedTapPastTheIntervalDoesNotRestartIt) {
    MakeButton("A", 100);
    KorvoButton* free = MakeButton("Free", 700, 650);  // centre (800, 700)
    free->ignoreCheckInterval = true;
    // A at 0, Free 1.2 s later (the interval is over), A again 0.3 s after Free.
    ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2) + Tap("800 700", 73, 74) + Tap("200 300", 91, 92), 95));
    EXPECT_EQ(journal_, (std::vector<std::string>{"A click", "Free click", "A click"}));
}

TEST_F(KorvoButtonTest, LongPressesFireTheirCallbacksAndRepeatAtTheirInterval) {
    // Frames of 1/128 s add up exactly: the repeat waits take 13 frames (0.1016 s).
    constexpr double kFrame = 1.0 / 128;
    struct Case {
        const char* name;
        bool longTapCallback;
        int repeatMs;
        double releaseAt;  // seconds after the press
        std::vector<std::string> journal;
        std::vector<double> times;  // of the long press and repeats, after the press
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {"no long-press callback", false, 100, 0.8, {"stop", "A click"}, {}, {"TAP"}},
        {"long press, no repeat", true, 0, 0.8, {"long", "stop"}, {0.5}, {"TAP"}},
        {"repeat every 100 ms, released at 0.95 s",
         true,
         100,
         0.95,
         {"long", "repeat", "repeat", "repeat", "repeat", "repeat", "stop"},
         {0.5, 0.5, 0.6, 0.7, 0.8, 0.9},
         {"TAP", "TAP_CANCEL", "TAP_CANCEL", "TAP_CANCEL", "TAP_CANCEL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal_.clear();
        sounds_.played.clear();
        KorvoButton* a = MakeButton("A", 100);
        a->ignoreCheckInterval = true;
        a->longTapDelayMilliSecond = c.repeatMs;
        a->LongTapRepeatSe = ButtonSE::Cancel;
        std::vector<double> times;
        double pressedAt = 0;
        auto stamp = [&](const char* what) {
            return [&, what] {
                journal_.push_back(what);
                times.push_back(Time::timeAsDouble() - pressedAt);
            };
        };
        if (c.longTapCallback) a->CustomOnLongTapCallBack = stamp("long");
        a->CustomOnLongTapRepeatCallBack = stamp("repeat");
        a->CustomOnLongTapStopCallBack = Note("stop");
        const int releaseFrame = 1 + static_cast<int>(std::ceil(c.releaseAt / kFrame));
        ASSERT_NO_FATAL_FAILURE(
            Script("1 down 0 200 300\n" + std::to_string(releaseFrame) + " up 0 200 300\n"));
        Run(1, kFrame);
        pressedAt = Time::timeAsDouble();
        Run(200, kFrame);
        EXPECT_EQ(journal_, c.journal);
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.times[i], 0.01) << i;
        // Each repeat after the first comes just after its sound.
        EXPECT_EQ(sounds_.played, c.sounds);
        Object::Destroy(a->gameObject());
        Frame();
    }
}

TEST_F(KorvoButtonTest, AButtonSwitchedOffRefusesClicksAndLongPressesEvenWithoutAGroup) {
    KorvoButton* a = MakeButton("A", 100);
    a->ignoreCheckInterval = true;
    a->CustomOnLongTapCallBack = Note("A long");
    // Never switched: it clicks.
    ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2), 3));
    EXPECT_EQ(journal_, (std::vector<std::string>{"A click"}));
    journal_.clear();
    sounds_.played.clear();
    a->SetButtonEnable(false);
    EXPECT_FALSE(a->IsButtonEnabled());
    EXPECT_EQ(PartColor(a), Color(0.5f, 0.5f, 0.5f, 1));
    ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2) + Tap("200 300", 5, 50), 60));
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(sounds_.played.empty());
    // On, with the disabled look: it clicks and keeps the invalid tint after each release.
    a->SetButtonEnable(true, false);
    ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2), 3));
    EXPECT_EQ(journal_, (std::vector<std::string>{"A click"}));
    EXPECT_EQ(PartColor(a), Color(0.5f, 0.5f, 0.5f, 1));
    a->SetButtonEnableColor(true);
    EXPECT_EQ(PartColor(a), Color::white);
}

TEST_F(KorvoButtonTest, TheGroupAndTheDisabledObjectFollowTheSwitch) {
    KorvoButton* a = MakeButton("A", 100);
    auto* group = a->gameObject()->AddComponent<CanvasGroup>();
    a->buttonCanvasGroup = group;
    GameObject* lockMark = Panel("Lock", {}, a->gameObject());
    a->buttonDisabledObject = lockMark;
    a->SetButtonEnable(false);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(lockMark->activeSelf());
    a->SetButtonEnable(true);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FALSE(lockMark->activeSelf());
}

TEST_F(KorvoButtonTest, ADisabledTapGoesToAnInvisibleCopyThatPlaysTheCancelSound) {
    KorvoButton* a = MakeButton("A", 100);
    auto* group = a->gameObject()->AddComponent<CanvasGroup>();
    a->buttonCanvasGroup = group;
    a->SetCustomOnDisabledClickCallBack(nullptr, Note("ignored"));
    EXPECT_EQ(a->DisabledClickButton(), nullptr);  // no click callback: nothing at all

    // Never switched: counts as off for the copy, which shows until the button is switched on.
    a->SetCustomOnDisabledClickCallBack(Note("why not"), nullptr);
    KorvoButton* copy = a->DisabledClickButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), a->transform());
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(copy->GetComponent<CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(copy->tapScale, 1.0f);
    // The copy tints its own parts, not the button's.
    EXPECT_EQ(copy->partsList[0].Get(), copy->gameObject());

    a->SetButtonEnable(false);
    EXPECT_TRUE(group->blocksRaycasts());  // the copy below the group needs its raycasts
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 200 300\n20 up 0 200 300\n", 21));
    EXPECT_EQ(journal_, (std::vector<std::string>{"why not"}));
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP_CANCEL"}));
    EXPECT_FLOAT_EQ(Scale(a), 1.0f);

    // Another call replaces the callbacks of the same copy.
    a->SetCustomOnDisabledClickCallBack(Note("still not"), nullptr);
    EXPECT_EQ(a->DisabledClickButton(), copy);
    a->SetButtonEnable(true);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    Frame(1.0);
    ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2), 3));
    EXPECT_EQ(journal_, (std::vector<std::string>{"why not", "A click"}));
}

TEST_F(KorvoButtonTest, DeactivatingAHeldButtonResetsItAtOnceAndEndsTheRepeat) {
    KorvoButton* a = MakeButton("A", 100);
    a->CustomOnLongTapCallBack = Note("long");
    a->CustomOnLongTapRepeatCallBack = Note("repeat");
    a->CustomOnLongTapStopCallBack = Note("stop");
    a->longTapDelayMilliSecond = 50;
    ASSERT_NO_FATAL_FAILURE(Script("1 down 0 200 300\n50 up 0 200 300\n"));
    Run(33);  // the long press at 0.5 s with its first repeat
    ASSERT_EQ(journal_, (std::vector<std::string>{"long", "repeat"}));
    journal_.clear();
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->IsPointerDown());
    EXPECT_FLOAT_EQ(Scale(a), 1.0f);
    EXPECT_EQ(PartColor(a), Color::white);
    Run(60);
    EXPECT_FLOAT_EQ(Scale(a), 1.0f);  // the press tween does not go on
    EXPECT_TRUE(journal_.empty());    // no stop callback, no repeat
}

TEST_F(KorvoButtonTest, SwitchingOffAHeldButtonEndsItsRepeat) {
    KorvoButton* a = MakeButton("A", 100);
    a->CustomOnLongTapCallBack = Note("long");
    a->CustomOnLongTapRepeatCallBack = Note("repeat");
    a->longTapDelayMilliSecond = 50;
    ASSERT_NO_FATAL_FAILURE(Script("1 down 0 200 300\n120 up 0 200 300\n"));
    Run(33);  // the long press at 0.5 s with its first repeat
    ASSERT_EQ(journal_, (std::vector<std::string>{"long", "repeat"}));
    journal_.clear();
    sounds_.played.clear();
    a->SetButtonEnable(false);
    Run(60);  // still held: twenty repeat intervals
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(sounds_.played.empty()) << "no repeat sound either";
}

TEST_F(KorvoButtonTest, ADestroyedButtonEndsItsLongPress) {
    KorvoButton* a = MakeButton("A", 100);
    a->CustomOnLongTapCallBack = Note("long");
    a->CustomOnLongTapRepeatCallBack = Note("repeat");
    a->longTapDelayMilliSecond = 50;
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 200 300\n", 33));
    ASSERT_EQ(journal_, (std::vector<std::string>{"long", "repeat"}));
    Object::Destroy(a->gameObject());
    Run(1);  // destroyed at the end of this frame
    journal_.clear();
    Run(60);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(KorvoButtonTest, PartsTakeTheTintOverTheirOwnColourUnlessIgnored) {
    for (bool ignore : {false, true}) {
        KorvoButton* a = MakeButton("A", 100, 250, Color(1, 0, 0, 1));
        a->ignoreOriginalColor = ignore;
        a->RefreshPartsOriginalColor();
        a->SetButtonEnableColor(false);
        EXPECT_EQ(PartColor(a), ignore ? Color(0.5f, 0.5f, 0.5f, 1) : Color(0.5f, 0, 0, 1));
        Object::Destroy(a->gameObject());
        Frame();
    }
}

TEST_F(KorvoButtonTest, SoundsFollowTheButtonsSetting) {
    const std::vector<std::pair<ButtonSE, std::vector<std::string>>> cases = {
        {ButtonSE::None, {}},
        {ButtonSE::Tap, {"TAP"}},
        {ButtonSE::Cancel, {"TAP_CANCEL"}},
        {ButtonSE::StartTitleScreen, {"START"}},
        {ButtonSE::GoQuest, {"out-game 10000"}},
        {static_cast<ButtonSE>(1234), {}},
    };
    KorvoButton* a = MakeButton("A", 100);
    a->ignoreCheckInterval = true;
    for (const auto& [se, played] : cases) {
        sounds_.played.clear();
        a->ClickSe = se;
        ASSERT_NO_FATAL_FAILURE(Play(Tap("200 300", 1, 2), 3));
        EXPECT_EQ(sounds_.played, played) << static_cast<int>(se);
    }
}

}  // namespace
