/*
 * Checks the managers for tap spacing, the touch guard, the back key, vibration and push messages
 * by the state they expose and by what fakes write down. Input and the quit request are static and
 * outlive a test, so the fixture resets them on both sides. The touch guard and the back key work
 * together: raising the guard also sets one of the flags that block the key. Both count their
 * holders, so each raise or block needs a matching release. A key test has to let a frame run
 * after the press, because the manager acts on the key during the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/AndroidBackKeyManager.h"
#include "core/device/PushMessagingManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/device/TouchIntervalManager.h"
#include "core/device/VibrationManager.h"
#include "core/sound/RecordingSoundPlayer.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class DeviceServicesTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        Input::ResetForTests();
        Application::ResetQuitForTests();
    }
    void TearDown() override {
        LoopTest::TearDown();
        // The confirmation test ends with Escape still held and a quit requested; neither may
        // reach the next test.
        Input::ResetForTests();
        Application::ResetQuitForTests();
    }
    // Not handed to a manager anywhere, yet its played list is compared, so it has to live as long
    // as the test.
    testsupport::RecordingSoundPlayer sounds_;
};

TEST_F(DeviceServicesTest, TapsCloserThanTheIntervalAreRefusedAndOnlyAcceptedOnesRestartIt) {
    auto* manager = GameObject::Create("Managers")->AddComponent<TouchIntervalManager>();
    struct Step {
        double advance;  // seconds of real time before the tap
        bool refused;
    };
    // The first tap is accepted although it comes within the interval of the clock's start;
    // 0.5 s later refused; 1.0 s after the accepted one accepted again although a refused tap came
    // between.
    const std::vector<Step> steps = {{0.3, false}, {0.5, true}, {0.5, false}, {0.99, true}, {0.02, false}};
    // Counted from the start, the taps come at 0.3, 0.8, 1.3, 2.29 and 2.31 s. The fourth is 0.99
    // s after the one accepted at 1.3 s and is refused; the fifth is 1.01 s after it and passes.
    for (const Step& step : steps) {
        Frame(step.advance);
        // CheckInterval answers true for a tap that is to be refused, not for one that is
        // accepted.
        EXPECT_EQ(manager->CheckInterval(), step.refused) << "at " << Time::realtimeSinceStartup();
    }
    // The shorter interval applies to the next check: 0.3 s after the last accepted tap would be
    // refused at one second but passes at 0.25. The static call gives the answer of this same
    // manager.
    manager->onClickInterval = 0.25f;
    Frame(0.3);
    EXPECT_FALSE(TouchIntervalManager::CheckSharedInterval());
}

TEST_F(DeviceServicesTest, TheTouchGuardStaysUpUntilItsLastUserLowersIt) {
    GameObject* guardCanvas = GameObject::Create("TouchGuard");
    guardCanvas->AddComponent<RectTransform>();
    guardCanvas->AddComponent<Canvas>();
    auto* raycaster = guardCanvas->AddComponent<GraphicRaycaster>();
    GameObject* managers = GameObject::Create("Managers");
    // The guard is given no pointer to this manager, yet its isTouchGuardEnable has to follow the
    // guard.
    auto* backKey = managers->AddComponent<AndroidBackKeyManager>();
    auto* guard = managers->AddComponent<TouchGuardManager>();
    guard->graphicRaycaster = raycaster;
    // The count must stay at zero here. At -1, the two raises and one lowering below would bring
    // it back to zero and the guard would be down too early.
    guard->SetTouchGuardEnabled(false);  // lowering a guard nobody holds changes nothing
    EXPECT_FALSE(raycaster->enabled());

    guard->SetTouchGuardEnabled(true);   // a screen change
    guard->SetTouchGuardEnabled(true);   // a dialog animation meanwhile
    guard->SetTouchGuardEnabled(false);  // the dialog is done first
    // Two raises and one lowering leave one holder, so the guard, its raycaster and the back key
    // block all stay on.
    EXPECT_TRUE(guard->IsTouchGuardEnabled());
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_TRUE(backKey->isTouchGuardEnable.IsSet());
    guard->SetTouchGuardEnabled(false);
    EXPECT_FALSE(guard->IsTouchGuardEnabled());
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_FALSE(backKey->isTouchGuardEnable.IsSet());
}

// The neighbours the back key reaches, writing down what they are asked.
class FakeTargets : public IBackKeyTargets, public IBackKeyPopup {
  public:
    SceneKind scene = SceneKind::Outgame;
    ScreenKind screen = ScreenKind::Other;
    bool hasPopup = false;
    bool popupTakesKey = true;
    bool guidedTutorial = false;
    bool firstQuestTutorial = false;
    std::vector<std::string> calls;
    // Holds the action behind the confirmation's Yes, so a test can answer by calling it. It is
    // empty until a confirmation has opened, and calling an empty std::function throws, hence the
    // ASSERT_TRUE before each use.
    std::function<void()> lastYes;

    SceneKind CurrentScene() const override { return scene; }
    // One object plays both the targets and the popup, so everything the key reaches lands in the
    // same list.
    IBackKeyPopup* FrontPopup() override { return hasPopup ? this : nullptr; }
    bool IsGuidedTutorialStepRunning() const override { return guidedTutorial; }
    bool IsFirstQuestTutorialRunning() const override { return firstQuestTutorial; }
    ScreenKind CurrentScreen() const override { return screen; }
    void ReturnToHome() override { calls.push_back("home"); }
    void OpenConfirmation(const std::string& titleKey, const std::string&,
                          std::function<void()> onYes) override {
        // Only the title key is written down; it is enough to tell the two confirmations apart.
        calls.push_back(titleKey);
        lastYes = std::move(onYes);
    }
    void GoToTitle() override { calls.push_back("title"); }
    bool IsEnableAndroidBackKey() const override { return popupTakesKey; }
    void OnAndroidBackKey() override { calls.push_back("popup"); }
    std::string BackKeyName() const override { return "FakePopup"; }
};

TEST_F(DeviceServicesTest, TheBackKeyGoesToThePopupThenTheScreenByScene) {
    using Scene = IBackKeyTargets::SceneKind;
    using Screen = IBackKeyTargets::ScreenKind;
    struct Case {
        const char* name;
        Scene scene;
        Screen screen;
        // In the rows below the four flags stand in this order: popup open, popup takes the key,
        // guided tutorial step, first-quest tutorial.
        bool popup, popupTakesKey, guided, firstQuest;
        std::vector<std::string> calls;
        std::vector<std::string> sounds;
    };
    // A guided tutorial step wins even over a popup that would take the key. A popup refusing the
    // key uses it up, so the screen behind does not go home. In battle only a popup can react, and
    // in another scene not even that. The cancel sound is expected exactly in the rows where
    // something was called.
    const std::vector<Case> cases = {
        {"home screen",
         Scene::Outgame,
         Screen::Home,
         false,
         true,
         false,
         false,
         {"KEY_BACK_TO_TITLE_CONFIRM_TITLE"},
         {"TAP_CANCEL"}},
        {"other screen", Scene::Outgame, Screen::Other, false, true, false, false, {"home"}, {"TAP_CANCEL"}},
        {"matching screen", Scene::Outgame, Screen::NoBackKey, false, true, false, false, {}, {}},
        {"first-quest tutorial", Scene::Outgame, Screen::Other, false, true, false, true, {}, {}},
        {"guided tutorial step", Scene::Outgame, Screen::Other, true, true, true, false, {}, {}},
        {"out-game popup", Scene::Outgame, Screen::Home, true, true, false, false, {"popup"}, {"TAP_CANCEL"}},
        {"popup refusing the key", Scene::Outgame, Screen::Other, true, false, false, false, {}, {}},
        {"battle popup", Scene::Ingame, Screen::Other, true, true, false, false, {"popup"}, {"TAP_CANCEL"}},
        {"battle without popup", Scene::Ingame, Screen::Other, false, true, false, false, {}, {}},
        {"title",
         Scene::Title,
         Screen::Other,
         false,
         true,
         false,
         false,
         {"KEY_APPLICATION_QUIT_CONFIRM_TITLE"},
         {"TAP_CANCEL"}},
        {"title popup", Scene::Title, Screen::Other, true, true, false, false, {"popup"}, {"TAP_CANCEL"}},
        {"another scene", Scene::Other, Screen::Home, true, true, false, false, {}, {}},
    };
    // One manager serves all the cases, so nothing may carry over from one press to the next.
    auto* manager = GameObject::Create("Managers")->AddComponent<AndroidBackKeyManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTargets targets;
        targets.scene = c.scene;
        targets.screen = c.screen;
        targets.hasPopup = c.popup;
        targets.popupTakesKey = c.popupTakesKey;
        targets.guidedTutorial = c.guided;
        targets.firstQuestTutorial = c.firstQuest;
        manager->SetTargets(&targets);
        sounds_.played.clear();
        Input::PressKey(KeyCode::Escape);
        Frame();
        Input::ReleaseKey(KeyCode::Escape);
        Frame();  // the key is down in one frame only
        EXPECT_EQ(targets.calls, c.calls);
        EXPECT_EQ(sounds_.played, c.sounds);
        // The fake lives for one round only, so the manager has to drop its pointer before the
        // fake is destroyed.
        manager->SetTargets(nullptr);
    }
}

TEST_F(DeviceServicesTest, TheConfirmationsYesLeavesForTheTitleOrQuits) {
    auto* manager = GameObject::Create("Managers")->AddComponent<AndroidBackKeyManager>();
    FakeTargets targets;
    manager->SetTargets(&targets);
    targets.screen = IBackKeyTargets::ScreenKind::Home;
    Input::PressKey(KeyCode::Escape);
    Frame();
    ASSERT_TRUE(targets.lastYes);
    // The key press only opens the confirmation; leaving for the title happens when its Yes is
    // called.
    targets.lastYes();
    EXPECT_EQ(targets.calls.back(), "title");
    EXPECT_FALSE(Application::isQuitRequested());

    targets.scene = IBackKeyTargets::SceneKind::Title;
    // Release and press follow each other without a frame between, and the next frame still has to
    // see a new press.
    Input::ReleaseKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Escape);
    Frame();
    // The Yes of the first confirmation is still stored here, so it is the quit request below that
    // shows a second confirmation has replaced it.
    ASSERT_TRUE(targets.lastYes);
    targets.lastYes();
    EXPECT_TRUE(Application::isQuitRequested());
    manager->SetTargets(nullptr);
}

TEST_F(DeviceServicesTest, EveryBlockStopsTheBackKeyUntilItsLastHolderLetsGo) {
    auto* manager = GameObject::Create("Managers")->AddComponent<AndroidBackKeyManager>();
    FakeTargets targets;
    manager->SetTargets(&targets);
    Frame();  // Start clears the blocks
    // A full press and release, with a frame after each, so that the next call counts as a new
    // press.
    auto press = [this] {
        Input::PressKey(KeyCode::Escape);
        Frame();
        Input::ReleaseKey(KeyCode::Escape);
        Frame();
    };
    // Pointers, because the manager's own flags have to change. One flag is set at a time, which
    // shows that each of them blocks the key by itself.
    for (BlockFlag* block : {&manager->isTouchGuardEnable, &manager->isLoginInProgress,
                             &manager->isChangeSceneInProgress, &manager->isRequestInProgress,
                             &manager->isPopupInitialiseInProgress, &manager->isGachaInProgress}) {
        targets.calls.clear();
        block->Set(true);  // two overlapping requests
        block->Set(true);
        press();
        block->Set(false);  // the first one ends
        press();
        EXPECT_TRUE(targets.calls.empty());
        block->Set(false);
        press();
        // Exactly one "home" for three presses: the two blocked presses are dropped, not kept for
        // later.
        EXPECT_EQ(targets.calls, (std::vector<std::string>{"home"}));
    }
    manager->SetTargets(nullptr);
}

TEST_F(DeviceServicesTest, VibrationUsesTheVibratorWhileEnabledAndTheHandheldPulseFromOneSecondOn) {
    struct Case {
        bool enabled;
        bool supported;
        std::int64_t milliseconds;  // -1: ShortVibration
        std::vector<std::int64_t> vibrations;
        int handheldPulses;
    };
    // The first two rows fix the limit: 1000 ms adds the handheld pulse, 999 ms does not.
    // ShortVibration asks for 50 ms, and only if the device supports it. While vibration is
    // disabled nothing is sent, however long the request.
    const std::vector<Case> cases = {
        {true, true, 1000, {1000}, 1},  {true, true, 999, {999}, 0}, {false, true, 1000, {}, 0},
        {true, true, -1, {50}, 0},      {true, false, -1, {}, 0},    {false, true, -1, {}, 0},
        {true, false, 1200, {1200}, 1},  // a direct Vibrate does not ask whether the device can
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.supported << " " << c.milliseconds);
        // New fakes for each case, so the recorded vibrations and the pulse count start from
        // nothing.
        testsupport::FakeDeviceServices fakes;
        fakes.vibration.supported = c.supported;
        VibrationManager::Enabled = c.enabled;
        if (c.milliseconds < 0) {
            VibrationManager::ShortVibration();
        } else {
            VibrationManager::Vibrate(c.milliseconds);
        }
        EXPECT_EQ(fakes.vibration.vibrations, c.vibrations);
        EXPECT_EQ(fakes.vibration.handheldPulses, c.handheldPulses);
    }
    // Enabled is static and would otherwise keep the last case's value for later tests.
    VibrationManager::Enabled = false;
}

TEST_F(DeviceServicesTest, PushMessagingSwitchesTheCrashReporterOnlyWithItsDependenciesAndListensEitherWay) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        testsupport::LogCapture log({"[Push] Could not resolve all push dependencies: UnavailableMissing"});
        testsupport::FakeDeviceServices fakes;
        auto* manager = GameObject::Create("Managers")->AddComponent<PushMessagingManager>();
        Task<void> initialization = manager->InitializeAsync();
        Frames(2);
        // Passing frames do not end the initialisation; it waits for the answer about the
        // dependencies.
        EXPECT_FALSE(initialization.IsCompleted());
        fakes.push.AnswerDependencies(available ? PushDependencyStatus::Available
                                                : PushDependencyStatus::UnavailableMissing);
        Frame();
        ASSERT_TRUE(initialization.IsCompleted());
        EXPECT_EQ(fakes.push.defaultAppRequests, available ? 1 : 0);
        // An empty optional means that the crash reporter was never set at all, which is different
        // from being set to false.
        EXPECT_EQ(fakes.crashReporter.reportsFatal, available ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(log.Contains(LogType::Error, "UnavailableMissing"), !available);

        // Token and message come in both rounds, because the manager has to listen even when the
        // dependencies are missing.
        fakes.push.IssueToken("device-token-1");
        fakes.push.Deliver({"sender-42", "m-1"});
        EXPECT_TRUE(log.Contains(LogType::Log, "Received a new message from: sender-42"));
        // The device token must not appear in the log, whatever the kind of entry.
        for (const testsupport::LogEntry& entry : log.Entries())
            EXPECT_EQ(entry.message.find("device-token-1"), std::string::npos) << entry.message;

        // Gone with its manager: a later message reaches nobody.
        Destroy(manager->gameObject());
        Frame();
        // Cleared only after the frame that completes the destruction, so lines logged before this
        // point do not count.
        log.Clear();
        fakes.push.Deliver({"sender-43", "m-2"});
        EXPECT_TRUE(log.Entries().empty());
    }
}

}  // namespace
