#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/AndroidBackKeyManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/device/TouchIntervalManager.h"
#include "core/sound/RecordingSoundPlayer.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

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
        Input::ResetForTests();
        Application::ResetQuitForTests();
    }
    testsupport::RecordingSoundPlayer sounds_;
};

TEST_F(DeviceServicesTest, TapsCloserThanTheIntervalAreRefusedAndOnlyAcceptedOnesRestartIt) {
    auto* manager = GameObject::Create("Managers")->AddComponent<TouchIntervalManager>();
    struct Step {
        double advance;  // seconds of real time before the tap
        bool refused;
    };
    // The first accepted tap at 1.2 s; 0.5 s later refused; 1.0 s after the accepted one
    // accepted again although a refused tap came between.
    const std::vector<Step> steps = {{1.2, false}, {0.5, true}, {0.5, false}, {0.99, true}, {0.02, false}};
    for (const Step& step : steps) {
        Frame(step.advance);
        EXPECT_EQ(manager->CheckInterval(), step.refused) << "at " << Time::realtimeSinceStartup();
    }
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
    auto* backKey = managers->AddComponent<AndroidBackKeyManager>();
    auto* guard = managers->AddComponent<TouchGuardManager>();
    guard->graphicRaycaster = raycaster;
    guard->SetTouchGuardEnabled(false);  // lowering a guard nobody holds changes nothing
    EXPECT_FALSE(raycaster->enabled());

    guard->SetTouchGuardEnabled(true);   // a screen change
    guard->SetTouchGuardEnabled(true);   // a dialog animation meanwhile
    guard->SetTouchGuardEnabled(false);  // the dialog is done first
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
    std::function<void()> lastYes;

    SceneKind CurrentScene() const override { return scene; }
    IBackKeyPopup* FrontPopup() override { return hasPopup ? this : nullptr; }
    bool IsGuidedTutorialStepRunning() const override { return guidedTutorial; }
    bool IsFirstQuestTutorialRunning() const override { return firstQuestTutorial; }
    ScreenKind CurrentScreen() const override { return screen; }
    void ReturnToHome() override { calls.push_back("home"); }
    void OpenConfirmation(const std::string& titleKey, const std::string&,
                          std::function<void()> onYes) override {
        calls.push_back(titleKey);
        lastYes = std::move(onYes);
    }
    void GoToTitle() override { calls.push_back("title"); }
    bool IsEnableAndroidBackKey() const override { return popupTakesKey; }
    void OnAndroidBackKey() override { calls.push_back("popup"); }
};

TEST_F(DeviceServicesTest, TheBackKeyGoesToThePopupThenTheScreenByScene) {
    using Scene = IBackKeyTargets::SceneKind;
    using Screen = IBackKeyTargets::ScreenKind;
    struct Case {
        const char* name;
        Scene scene;
        Screen screen;
        bool popup, popupTakesKey, guided, firstQuest;
        std::vector<std::string> calls;
        std::vector<std::string> sounds;
    };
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
    targets.lastYes();
    EXPECT_EQ(targets.calls.back(), "title");
    EXPECT_FALSE(Application::isQuitRequested());

    targets.scene = IBackKeyTargets::SceneKind::Title;
    Input::ReleaseKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Escape);
    Frame();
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
    auto press = [this] {
        Input::PressKey(KeyCode::Escape);
        Frame();
        Input::ReleaseKey(KeyCode::Escape);
        Frame();
    };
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
        EXPECT_EQ(targets.calls, (std::vector<std::string>{"home"}));
    }
    manager->SetTargets(nullptr);
}

}  // namespace
