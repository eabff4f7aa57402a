// The title scene of the content folder on the scene flow: its presentation and taps, and the
// title's own start (project configuration, install attribution, review check). The back end does
// not run here: without the built-in sounds the start voice never ends, so a tap that starts the
// game goes no further than the tap itself.
#include <condition_variable>
#include <mutex>
#include <string>

#include "ContentServer.h"
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "SceneFlowFixture.h"
#include "TempDirectory.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/AuthUtil.h"
#include "core/save/LocalCipherSettings.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/fades/FadePanel.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleScreenObject.h"

namespace {

using namespace startuptest;

// The review configuration's address, answered (404) only once released.
class HeldReviewServer {
  public:
    // The handler runs on a server thread while the test runs frames. It counts the request before
    // it waits, so Requests() can already report one that is still held.
    HeldReviewServer() {
        server_.server().Get("/review.json", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++requests_;
            // Waiting gives up the mutex, so Requests() and Release() are not blocked by a held
            // request. The flag stays set after a release, so later requests are answered without
            // a wait.
            released_.wait(lock, [this] { return release_; });
            res.status = 404;
        });
        server_.Start();
    }
    // Release comes first so that no handler is still waiting while the server is being stopped.
    ~HeldReviewServer() {
        Release();
        server_.Stop();
    }
    void Release() {
        {
            // The lock ends before the notification, so a woken handler does not run straight into
            // a mutex that is still held.
            const std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }
    int Requests() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::string Url() const { return server_.Url("/review.json"); }

  private:
    // Declared first and so destroyed last, after the mutex and the condition its handler uses.
    // That is why the destructor stops the server itself instead of leaving it to the member.
    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    int requests_ = 0;
};

// The start event is present only on request. The purchase event is in both variants, so a test
// without a start event also shows that no other entry is sent in its place.
ApplicationConfig ConfigWithAttribution(bool startEvent) {
    ApplicationConfig config;
    config.attributionSettings.appToken = "title-app-token";
    if (startEvent) config.attributionSettings.events.emplace("Initialize", "title-start-token");
    config.attributionSettings.events.emplace("Purchase", "purchase-token");
    return config;
}

class TitleControllerTest : public SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        engine::SceneManager::RegisterSceneBuilder(
            "Title", [this](engine::Scene&) { engine::SceneTemplate::Load("Title").Instantiate(registry_); });
    }
    // These are static settings that outlive the fixture object, so a test that left them changed
    // would alter the next one. They are put back before the base class takes its own part down.
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::Resources::SetRoot("");
        ProjectDefinition::ProjectConfig.reset();
        ApplicationConfigContext::SetVersion(std::string(ApplicationConfigContext::kDefaultVersion));
        engine::LocalizationSettings::ResetForTests();
        engine::Screen::ResetForTests();
        SceneFlowTest::TearDown();
    }

    // A project configuration in the resource folder whose review address is `url`; `plain` false
    // writes a resource that does not decipher.
    void UseProjectConfig(const std::string& url, bool plain = true) {
        // The address is pasted into the JSON text without escaping, so it must not contain quotes
        // or backslashes.
        const std::string json = R"({"KeyDeviceID":"d","PublicKeyString":"k","Password":"pw",)"
                                 R"("CheckDestinationJsonURL":")" +
                                 url + R"("})";
        ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(
            resources_ / "ProjectConfig.txt",
            plain ? Orvex::AuthUtil::Encrypt(json, Orvex::LocalCipherSettings::Current())
                  : std::string("not enciphered")));
        // From here on resources come from the temporary folder, so a test that wants the
        // committed configuration has to load it before this call.
        engine::Resources::SetRoot(resources_.Path());
    }

    // The root scene with the active configuration and the screen's fade panel, then frames until
    // the title scene is in.
    void OpenTitle(const ApplicationConfig& config = ConfigWithAttribution(true)) {
        // A fatal assertion leaves only the function it stands in, so callers wrap this helper in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NO_FATAL_FAILURE(LoadRoot());
        engine::GameObject* services = engine::GameObject::Create("Services");
        configs_ = services->AddComponent<ApplicationConfigManager>("");
        // The same configuration is given for both arguments, so the tests do not depend on which
        // of the two is active.
        configs_->SetConfigs(config, config);
        fade_ = services->AddComponent<FadePanel>();
        // A null handle matches no existing title, so the first one found is accepted. The
        // configuration and the fade panel are created before these frames because the title uses
        // them as it starts.
        ASSERT_TRUE(FramesUntil([this] { return TitleIn(nullptr); })) << "the title did not come in";
        Frame();
    }
    // Reloads the title through the scene loader, then frames until the new one is in.
    void ReloadTitle(bool noAnimation) {
        // The handle is copied because TitleIn overwrites screen_ as soon as it finds the new
        // title.
        const engine::ObjectRef<TitleScreenObject> old = screen_;
        // The task is not awaited; the frames below carry the change forward.
        loader_->GoToTitleSceneAsync(true, noAnimation).Forget();
        ASSERT_TRUE(FramesUntil([&] { return TitleIn(old); })) << "the reloaded title did not come in";
        Frame();
    }
    // True once a title other than `old` is the active scene and the change is over. The old title
    // is told apart by its handle: the new one may be allocated where the freed one was.
    bool TitleIn(const engine::ObjectRef<TitleScreenObject>& old) {
        // A set isLoaded is read here as a change still under way, so the title is not looked for
        // until it is cleared.
        if (loader_->isLoaded || !SceneLoader::HasScene(SceneLoader::SceneName::Title)) return false;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            auto* screen = root->GetComponent<TitleScreenObject>();
            // Root objects without a title screen are passed over, and so is the old title while
            // it is still in the scene.
            if (!screen || engine::ObjectRef<TitleScreenObject>(screen) == old) continue;
            // Finding the title also points screen_ and controller_ at it, so the tests' helpers
            // read the new scene from then on.
            screen_ = screen;
            controller_ = root->GetComponentInChildren<TitleController>(true);
            return controller_ != nullptr;
        }
        return false;
    }

    float CautionAlpha() const { return controller_->titleCautionCanvasGroup->alpha(); }
    float TitleUiAlpha() const { return controller_->titleUICanvasGroup->alpha(); }
    bool AnimationShown() const { return controller_->titleAnimationParent->activeSelf(); }
    engine::PlayableDirector& Director() const { return *controller_->titleAnimationPlayableDirector; }
    // Both signs are needed for true, so a false result does not rule out one of them. Tests that
    // must exclude the sleep setting too compare it separately.
    bool LoginStarted() const {
        return backKey_->isLoginInProgress.IsSet() &&
               engine::Screen::sleepTimeout() == engine::SleepTimeout::NeverSleep;
    }
    bool VolumesApplied() const {
        // The default of -1 comes back when no rate is stored, so any other value means that the
        // volumes were written.
        return LocalSaveManager::Instance()->GetFloat(KorvoLocalSaveKey::MasterVolumeRate, -1.0f) != -1.0f;
    }
    // Taps through the caution screen and the animation, then frames until the title's texts show.
    void SkipToTheReadyTitle() {
        // The first tap ends the caution screen and the second jumps the animation to its end. The
        // texts showing does not mean that the buttons take taps, because the review check may
        // still be running.
        controller_->OnClickTitle();
        Frame();
        controller_->OnClickTitle();
        ASSERT_TRUE(FramesUntil([this] { return TitleUiAlpha() >= 1.0f; }))
            << "the title's texts did not show";
    }

    testsupport::FakeDeviceServices devices_;
    testsupport::TempDirectory resources_;
    // These are plain pointers to components that live in scene objects. A reload replaces the
    // title, so screen_ and controller_ are good only until then and are set again by TitleIn.
    ApplicationConfigManager* configs_ = nullptr;
    FadePanel* fade_ = nullptr;
    TitleScreenObject* screen_ = nullptr;
    TitleController* controller_ = nullptr;
};

TEST_F(TitleControllerTest,
       WithoutATapTheCautionStaysTwoSecondsThenTheAnimationPlaysToItsEndAndTheButtonsTakeTaps) {
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    EXPECT_EQ(fade_->mode, FadePanel::FadeMode::FadeIn) << "the screen fades in as the title starts";
    EXPECT_EQ(CautionAlpha(), 1.0f);
    EXPECT_EQ(TitleUiAlpha(), 0.0f);
    // The count has to fall short of the two seconds: at 60 frames a second, 110 frames are about
    // 1.83 seconds.
    Frames(110);
    EXPECT_EQ(CautionAlpha(), 1.0f) << "the caution screen stays two seconds";
    EXPECT_FALSE(AnimationShown());
    EXPECT_EQ(fade_->alpha, 0.0f);
    ASSERT_TRUE(FramesUntil([this] { return CautionAlpha() <= 0.0f; }));
    EXPECT_TRUE(AnimationShown());
    // The animation starts under the caution screen, so it is already shown and still running when
    // the caution has faded out.
    EXPECT_LT(Director().time(), Director().duration()) << "the animation still plays";
    EXPECT_FALSE(screen_->CanClickButton());
    ASSERT_TRUE(FramesUntil([this] { return screen_->CanClickButton(); }));
    EXPECT_EQ(Director().time(), Director().duration());
    EXPECT_EQ(TitleUiAlpha(), 1.0f);
    EXPECT_FALSE(LoginStarted());
}

TEST_F(TitleControllerTest, TapsSkipTheCautionThenJumpTheAnimationToItsEndThenStartTheGame) {
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    Frames(30);
    // The effects of this tap are checked before another frame runs, so the caution has to vanish
    // within the call and not fade out.
    controller_->OnClickTitle();
    EXPECT_EQ(CautionAlpha(), 0.0f) << "a tap skips the caution screen";
    EXPECT_TRUE(AnimationShown());
    Frames(6);
    EXPECT_GT(Director().time(), 0.0);
    EXPECT_LT(Director().time(), Director().duration());
    EXPECT_EQ(TitleUiAlpha(), 0.0f);
    // The tap that skips the caution must not already store the volumes.
    EXPECT_FALSE(VolumesApplied());

    controller_->OnClickTitle();
    EXPECT_EQ(Director().time(), Director().duration()) << "a tap jumps the animation to its last frame";
    // The tap that ends the animation is used up by that and does not start the game as well.
    EXPECT_FALSE(LoginStarted());
    ASSERT_TRUE(FramesUntil([this] { return screen_->CanClickButton(); }));
    EXPECT_EQ(TitleUiAlpha(), 1.0f);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);

    // This third tap is the first that finds the buttons ready, and its effects are again checked
    // without a frame in between.
    controller_->OnClickTitle();
    EXPECT_TRUE(VolumesApplied());
    EXPECT_FALSE(screen_->CanClickButton()) << "the tap started the game";
    EXPECT_TRUE(LoginStarted()) << "the back key is blocked and the screen kept awake";
}

TEST_F(TitleControllerTest, ATapOnTheEndedAnimationWhileTheReviewCheckRunsAppliesTheVolumesAndStartsNothing) {
    HeldReviewServer review;
    ASSERT_NO_FATAL_FAILURE(UseProjectConfig(review.Url()));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_NO_FATAL_FAILURE(SkipToTheReadyTitle());
    // These frames give the request time to reach the server, and would also let the buttons open
    // if they did not wait for the answer.
    Frames(30);
    EXPECT_EQ(review.Requests(), 1);
    EXPECT_FALSE(screen_->CanClickButton()) << "the buttons wait for the review check";

    // The volumes are applied even though the buttons are closed, while the login and the sleep
    // setting stay untouched.
    controller_->OnClickTitle();
    EXPECT_TRUE(VolumesApplied());
    EXPECT_FALSE(LoginStarted());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);

    review.Release();
    ASSERT_TRUE(FramesUntil([this] { return screen_->CanClickButton(); }));
    // The earlier tap is not remembered: once the check ends the buttons open, but the game waits
    // for a new tap.
    EXPECT_FALSE(LoginStarted());
}

TEST_F(TitleControllerTest,
       ATitleReloadedWithoutAnimationOpensOnItsLastFrameAndTakesTapsOnceTheReviewCheckEnds) {
    HeldReviewServer review;
    ASSERT_NO_FATAL_FAILURE(UseProjectConfig(review.Url()));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    // The reload happens while the server still holds its answers, so the new title has to wait
    // for its own start as well.
    ASSERT_NO_FATAL_FAILURE(ReloadTitle(true));
    EXPECT_EQ(CautionAlpha(), 0.0f);
    EXPECT_TRUE(AnimationShown());
    EXPECT_EQ(Director().time(), Director().duration());
    EXPECT_EQ(TitleUiAlpha(), 1.0f);
    Frames(30);
    EXPECT_FALSE(screen_->CanClickButton()) << "the review check still runs";
    // The server stays released from here on, so the next reload is not held up.
    review.Release();
    ASSERT_TRUE(FramesUntil([this] { return screen_->CanClickButton(); }));

    // Skipping the animation applies to one reload only, so this title begins with the caution
    // screen again.
    ASSERT_NO_FATAL_FAILURE(ReloadTitle(false));
    EXPECT_EQ(CautionAlpha(), 1.0f) << "the next title plays its animation again";
    EXPECT_FALSE(AnimationShown());
    EXPECT_EQ(TitleUiAlpha(), 0.0f);
}

TEST_F(TitleControllerTest, WithoutAReviewAddressTheCheckEndsAtOnceAndTheButtonsTakeTapsWithTheReadyTitle) {
    ASSERT_NO_FATAL_FAILURE(UseProjectConfig(""));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_NO_FATAL_FAILURE(SkipToTheReadyTitle());
    // Only two frames are allowed, so a check that took longer would leave the buttons closed and
    // fail the test.
    Frames(2);
    EXPECT_TRUE(screen_->CanClickButton());
}

TEST_F(TitleControllerTest,
       TheCommittedReviewAddressOnTheLocalServerAnswersALaterVersionAndTheCheckKeepsTheBuiltConfiguration) {
    // The committed project configuration names the route of the local server's content port.
    ProjectDefinition::LoadProjectConfig();
    ASSERT_NE(ProjectDefinition::ProjectConfig, nullptr);
    const std::string committed = ProjectDefinition::ProjectConfig->CheckDestinationJsonURL;
    const std::string runServer = "http://127.0.0.1:8090";
    // This ties the address in the committed file to the route constant in the server's code, so a
    // change to one without the other is caught.
    ASSERT_EQ(committed, runServer + localserver::ContentServer::kReviewConfigRoute);
    // Dropped again so that the title's start does not find the committed configuration already
    // loaded.
    ProjectDefinition::ProjectConfig.reset();

    // The same route on a server of this test, serving the committed sample record.
    testsupport::TempDirectory bucket;
    localserver::ContentServerOptions options;
    options.contentDirectory = bucket.Path();
    options.token = "title-token";
    options.reviewConfigFile = std::string(KORVO_CONTENT_DIR) + "/localserver/review_config.json";
    localserver::ContentServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    // The fixed server part is 21 characters long, so substr(21) leaves just the route, which is
    // then put behind this server's own address. The equality check above guarantees that the
    // prefix matches.
    ASSERT_NO_FATAL_FAILURE(UseProjectConfig(server.BaseUrl() + committed.substr(runServer.size())));

    // Capturing begins before the title opens because the review check logs during the title's
    // start.
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    // Holding the shared pointer keeps the object alive, so the comparison at the end cannot be
    // fooled by a new configuration at the same address.
    const std::shared_ptr<ApplicationConfig> built = configs_->ApplicationConfig();
    ASSERT_NO_FATAL_FAILURE(SkipToTheReadyTitle());
    ASSERT_TRUE(FramesUntil([this] { return screen_->CanClickButton(); }));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log,
                     "[Title] Review check: the running version is older than the review configuration's"));
    // The absence of review warnings shows that the sample was fetched and read, and that the
    // check did not merely give up.
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        EXPECT_EQ(entry.message.find("Review"), std::string::npos) << entry.message;
    EXPECT_EQ(configs_->ApplicationConfig(), built) << "the built configuration stays active";
}

TEST_F(TitleControllerTest, TheVersionTextShowsTheApplicationsVersionInTheSelectedLanguage) {
    ApplicationConfigContext::SetVersion("2.3.4");
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_NE(controller_->versionText.Get(), nullptr);
    EXPECT_EQ(controller_->versionText->text(), "バージョン 2.3.4");
    engine::LocalizationSettings::SetSelectedLanguage("en");
    // The text is read from a newly built title, and the reload also points controller_ at it.
    ASSERT_NO_FATAL_FAILURE(ReloadTitle(false));
    EXPECT_EQ(controller_->versionText->text(), "Version 2.3.4");
}

TEST_F(TitleControllerTest,
       TheInstallAttributionLaunchesWithTheActiveTokenAndTracksTheStartEventWhenItHasOne) {
    struct Case {
        bool startEvent;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{true, {"title-start-token"}}, Case{false, {}}}) {
        SCOPED_TRACE(c.startEvent);
        // The device fake lives through both rounds, so its records are emptied to leave only what
        // this round's title sends.
        devices_.attribution.launches.clear();
        devices_.attribution.events.clear();
        // Only the first round finds no configuration manager and opens the root scene. The second
        // swaps the configurations in place and reloads the title on top of it.
        if (!configs_) {
            ASSERT_NO_FATAL_FAILURE(OpenTitle(ConfigWithAttribution(c.startEvent)));
        } else {
            configs_->SetConfigs(ConfigWithAttribution(c.startEvent), ConfigWithAttribution(c.startEvent));
            ASSERT_NO_FATAL_FAILURE(ReloadTitle(false));
        }
        ASSERT_EQ(devices_.attribution.launches.size(), 1u);
        const engine::AttributionLaunch& launch = devices_.attribution.launches.front();
        EXPECT_EQ(launch.appToken, "title-app-token");
        EXPECT_EQ(launch.environment, engine::AttributionEnvironment::Production);
        EXPECT_EQ(launch.logLevel, engine::AttributionLogLevel::Verbose);
        // In the second round this list must be empty although the configuration still holds the
        // purchase event.
        EXPECT_EQ(devices_.attribution.events, c.events);
    }
}

TEST_F(TitleControllerTest,
       AProjectConfigurationThatDoesNotLoadShowsTheCriticalErrorAndTheButtonsStayDisabled) {
    testsupport::LogCapture log({"ProjectConfig"});
    ASSERT_NO_FATAL_FAILURE(UseProjectConfig("", false));
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    CriticalErrorPopup* popup = nullptr;
    // The condition also stores its find: popup is null while no popup is in front or the front
    // one is of another type, and set once the wait succeeds.
    ASSERT_TRUE(FramesUntil([&] {
        const auto* front = popups_->GetFrontPopup();
        return (popup = front ? dynamic_cast<CriticalErrorPopup*>(front->Controller.Get()) : nullptr) !=
               nullptr;
    }));
    EXPECT_EQ(popup->popupType(), CriticalErrorPopup::PopupType::Other);
    // The attribution launch comes after the configuration in the title's start, so its absence
    // shows that the start stopped at the failure.
    EXPECT_TRUE(devices_.attribution.launches.empty()) << "the rest of the start did not run";
    // The failed start does not stop the presentation, so the texts still appear while the buttons
    // stay closed.
    ASSERT_NO_FATAL_FAILURE(SkipToTheReadyTitle());
    Frames(60);
    EXPECT_FALSE(screen_->CanClickButton());
    controller_->OnClickTitle();
    EXPECT_FALSE(LoginStarted());
}

TEST_F(TitleControllerTest, TheOutGameButtonWaitsForTheButtonsThenFadesTheScreenOutAndGoesOutGame) {
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    screen_->OnClickOutgameButton();
    Frames(3);
    EXPECT_NE(fade_->mode, FadePanel::FadeMode::FadeOut) << "ignored before the buttons take taps";
    ASSERT_NO_FATAL_FAILURE(SkipToTheReadyTitle());
    ASSERT_TRUE(FramesUntil([this] { return screen_->CanClickButton(); }));
    // The fade-in is left to finish first, so that the fade-out seen below comes from the tap
    // alone.
    ASSERT_TRUE(FramesUntil([this] { return fade_->IsStable(); }));

    screen_->OnClickOutgameButton();
    // The buttons close within the call, so a second tap cannot start another change during the
    // fade.
    EXPECT_FALSE(screen_->CanClickButton());
    EXPECT_EQ(fade_->mode, FadePanel::FadeMode::FadeOut);
    Frame();
    EXPECT_EQ(loader_->GetCurrentSceneName(), SceneLoader::SceneName::Title) << "the fade-out comes first";
    ASSERT_TRUE(
        FramesUntil([this] { return loader_->GetCurrentSceneName() == SceneLoader::SceneName::Outgame; }));
    // The screen is still fully covered when the scene changes, so the swap itself is not seen.
    EXPECT_EQ(fade_->alpha, 1.0f);
    EXPECT_FALSE(LoginStarted()) << "no login";
}

}  // namespace
