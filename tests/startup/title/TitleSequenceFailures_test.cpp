// The title's start-up sequence when a step fails, against the real local back end (korvo-server,
// faults and seeds through its admin routes): which popup the user sees, that nothing after the
// failed step runs, and that the title stays usable with the back key's login block released.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TitleSequenceFixture.h"
#include "assets/AssetCratePath.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/platform/FileUtil.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/common/NetworkConnectionErrorPrompt.h"
#include "outgame/ui/popups/NetworkConnectionErrorPopup.h"
#include "startup/title/TitleNeighbours.h"

namespace {

using namespace startuptest;
namespace fs = std::filesystem;

class TitleSequenceFailureTest : public TitleSequenceTest {
  protected:
    void SetUp() override { TitleSequenceTest::SetUp(); }
    void TearDown() override { TitleSequenceTest::TearDown(); }

    // Frames until the sequence has ended, noting whether the loading overlay opened meanwhile.
    bool RunToEnd(const engine::Task<void>& sequence) {
        return FramesUntil([&] {
            overlayOpened_ = overlayOpened_ || overlay_->opened;
            return sequence.IsCompleted();
        });
    }
    // The front popup of the category, once it is open (after its opening animation); none when
    // it did not open.
    template <class T>
    T* WaitForFrontPopup(Category category) {
        T* popup = nullptr;
        EXPECT_TRUE(FramesUntil([&] {
            const PopupManager::PopupInfo* front = popups_->GetFrontPopup();
            popup =
                front && front->Category == category ? dynamic_cast<T*>(front->Controller.Get()) : nullptr;
            return popup != nullptr;
        })) << "popup "
            << static_cast<int>(category) << " did not open";
        Frames(40);
        return popup;
    }
    // The hub's popup, once it is open.
    CriticalErrorPopup* HubPopup() {
        return WaitForFrontPopup<CriticalErrorPopup>(Category::CriticalErrorPopup);
    }
    bool HubPopupOpen() const {
        const PopupManager::PopupInfo* front = popups_->GetFrontPopup();
        return front && front->Category == Category::CriticalErrorPopup;
    }
    // The start-up failure popup after the frames its opening takes; none when it stays away.
    ApplicationInitializeFailedPopup* FailurePopupAfterAWhile() {
        Frames(60);
        return popups_->GetOpenningPopup<ApplicationInitializeFailedPopup>(
            Category::ApplicationInitializeFailedPopup);
    }
    // Every popup gone without its close actions (the terms refusal's reloads the title), the hub
    // idle again, and a second of frames for the tap interval.
    void CloseEverything() {
        popups_->DestroyAllPopup();
        EXPECT_TRUE(FramesUntil([&] { return popups_->GetPopupCount() == 0 && !hub_->isRunning; }));
        Frames(70);
    }
    // The title left usable: tappable, the login block released, nothing loaded.
    void ExpectTitleUsable() {
        EXPECT_TRUE(title_->CanClickButton());
        EXPECT_FALSE(LoginBlocked());
        EXPECT_FALSE(overlayOpened_) << "nothing after the failed step runs";
        EXPECT_EQ(loader_->GetCurrentSceneName(), SceneLoader::SceneName::Title);
    }

    RecordingNeighbours neighbours_;
    Installed<ITitleNeighbours>::Scope neighboursInstall_{neighbours_};
    bool overlayOpened_ = false;
};

int PromptsAsked(const testsupport::LogCapture& log) {
    int asked = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        if (entry.message.find("asking whether to send it again") != std::string::npos) ++asked;
    return asked;
}

// The real network-error popup: closing it (its OK, or a forced close, which closes it the
// ordinary way) sends the login again while the back end stays down; a popup destroyed without
// being closed gives up, and the connection failure reaches the hub, whose popup is the only one.
TEST_F(TitleSequenceFailureTest, WithTheBackEndStoppedTheNetworkErrorPopupSendsAgainUntilItIsDestroyed) {
    testsupport::LogCapture log({"connect", "Connect", "refused", "Login", "login"});
    const Installed<INetworkErrorPrompt>::Scope realPrompt(std::make_shared<NetworkConnectionErrorPrompt>());
    server_->Stop();
    engine::Task<void> sequence = title_->LoginAsync();
    const std::vector<std::pair<const char*, std::function<void(NetworkConnectionErrorPopup&)>>> closings = {
        {"OK", [&](NetworkConnectionErrorPopup& popup) { Click(popup.okButton.Get()); }},
        {"forced close", [&](NetworkConnectionErrorPopup&) { popups_->ForceClosePopupAll(); }},
    };
    int asked = 1;
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        auto* popup = WaitForFrontPopup<NetworkConnectionErrorPopup>(Category::NetworkConnectionErrorPopup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PromptsAsked(log), asked);
        EXPECT_FALSE(sequence.IsCompleted());
        EXPECT_TRUE(LoginBlocked());
        Frames(30);  // the tap interval
        close(*popup);
        ++asked;
        ASSERT_TRUE(FramesUntil([&] { return PromptsAsked(log) == asked; })) << "the login is sent again";
    }
    ASSERT_NE(WaitForFrontPopup<NetworkConnectionErrorPopup>(Category::NetworkConnectionErrorPopup), nullptr)
        << "the popup opens again while the back end is down";

    popups_->DestroyAllPopup();
    ASSERT_TRUE(RunToEnd(sequence));
    EXPECT_EQ(PromptsAsked(log), asked) << "a destroyed popup gives up";
    CriticalErrorPopup* hub = HubPopup();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->popupType(), CriticalErrorPopup::PopupType::ApiError);
    EXPECT_EQ(FailurePopupAfterAWhile(), nullptr) << "the back-end failure already showed its popup";
    ExpectTitleUsable();
}

// A login that fails on this side shows code 1; one whose back-end failure reached the hub shows
// only the hub's popup. Nothing is sent when the failure is local.
TEST_F(TitleSequenceFailureTest, AFailedLoginShowsCode1UnlessTheHubPresentedTheFailure) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool local;        // nothing reaches the back end
        bool hubPresents;  // a critical exception is published during the attempt
    };
    const std::shared_ptr<const ProjectDefinition::ProjectConfigData> config =
        ProjectDefinition::ProjectConfig;
    const std::vector<Case> cases = {
        {"unreadable stored device id",
         [&] {
             engine::PlayerPrefs::SetString(DeviceManager::ComputeSha256Hash(config->KeyDeviceID),
                                            "not a cipher text");
         },
         true, false},
        {"no usable public key for the login token",
         [&] {
             auto broken = std::make_shared<ProjectDefinition::ProjectConfigData>(*config);
             broken->PublicKeyString = "";
             ProjectDefinition::ProjectConfig = broken;
         },
         true, false},
        {"known player answered without its data",
         [&] {
             Seed({{"tutorialProgress", 1}, {"termsConfirmed", true}, {"openingMovieWatched", true}});
             server_->AddFault({{"function", "LoginPlayer"}, {"kind", "nodata"}});
         },
         false, false},
        {"account login refused",
         [&] {
             server_->AddFault(
                 {{"function", "AccountLogin"}, {"kind", "code"}, {"code", 1}, {"error", "Refused"}});
         },
         false, true},
        {"registration refused",
         [&] {
             server_->AddFault(
                 {{"function", "RegisterPlayer"}, {"kind", "code"}, {"code", 1}, {"error", "Refused"}});
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log({"cipher", "public key", "LoginPlayer", "Refused", "Login", "login"});
        DeviceManager::Destroy();
        engine::PlayerPrefs::DeleteAll();
        overlayOpened_ = false;
        c.arrange();
        const int accountLogins = server_->Calls("AccountLogin");
        engine::Task<void> sequence = title_->LoginAsync();
        ASSERT_TRUE(RunToEnd(sequence));
        ProjectDefinition::ProjectConfig = config;
        EXPECT_EQ(server_->Calls("AccountLogin") == accountLogins, c.local);
        if (c.hubPresents) {
            EXPECT_NE(HubPopup(), nullptr);
            EXPECT_EQ(FailurePopupAfterAWhile(), nullptr);
        } else {
            EXPECT_NE(FailureText().find(": 1)"), std::string::npos) << "the error code";
            EXPECT_FALSE(HubPopupOpen());
        }
        ExpectTitleUsable();
        server_->ClearFaults();
        CloseEverything();
    }
}

// A QuestRestart that fails wrote no restart record: the sequence ends there, with the hub's
// popup only, no master-data load and no restart.
TEST_F(TitleSequenceFailureTest, AFailedQuestRestartEndsTheSequenceWithTheTitleUsable) {
    struct Case {
        const char* name;
        nlohmann::json fault;
    };
    const std::vector<Case> cases = {
        {"status 500 past the retries", {{"kind", "status500"}, {"count", 4}}},
        {"refused", {{"kind", "code"}, {"code", 1}, {"error", "Refused"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log({"QuestRestart", "InconsistentData", "Refused"});
        DeviceManager::Destroy();
        engine::PlayerPrefs::DeleteAll();
        overlayOpened_ = false;
        Seed({{"tutorialProgress", 1},
              {"termsConfirmed", true},
              {"openingMovieWatched", true},
              {"pendingQuest", {{"stageId", 12}, {"continueType", 1}}}});
        nlohmann::json fault = c.fault;
        fault["function"] = "QuestRestart";
        server_->AddFault(fault);
        engine::Task<void> sequence = title_->LoginAsync();
        auto* popup = WaitForPopup<InterruptionConfirmPopup>(Category::InterruptionConfirmPopup);
        ASSERT_NE(popup, nullptr);
        ASSERT_NO_FATAL_FAILURE(Click(popup->restartButton.Get()));
        ASSERT_TRUE(RunToEnd(sequence));
        EXPECT_GE(server_->Calls("QuestRestart"), 1);
        EXPECT_EQ(PlayerDataManager::Instance()->RestartData(), nullptr);
        EXPECT_TRUE(neighbours_.restarts.empty()) << "no restart";
        EXPECT_NE(HubPopup(), nullptr);
        EXPECT_EQ(FailurePopupAfterAWhile(), nullptr);
        ExpectTitleUsable();
        CloseEverything();
    }
}

// A failed SetMovieWatched ends the sequence before the loading overlay with the title usable.
TEST_F(TitleSequenceFailureTest, AFailedMovieWatchedRequestEndsTheSequenceWithTheTitleUsable) {
    testsupport::LogCapture log({"setMovieWatched", "Refused"});
    server_->AddFault({{"function", "setMovieWatched"}, {"kind", "code"}, {"code", 1}, {"error", "Refused"}});
    engine::Task<void> sequence = title_->LoginAsync();
    auto* terms = WaitForPopup<TermsOfServicePopup>(Category::TermsOfServicePopup);
    ASSERT_NE(terms, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(terms->agreeButton.Get()));
    ASSERT_TRUE(RunToEnd(sequence));
    EXPECT_EQ(server_->Calls("setMovieWatched"), 1);
    EXPECT_NE(HubPopup(), nullptr);
    EXPECT_EQ(FailurePopupAfterAWhile(), nullptr);
    ExpectTitleUsable();
}

// Terms not agreed end the sequence, nothing more is sent, the login block is released and the
// title takes a tap again: the disagree button, or an agreement the back end did not record (the
// terms stay open behind the hub's popup, whose close closes them by force, without an answer).
TEST_F(TitleSequenceFailureTest, TermsNotAgreedEndTheSequenceWithoutAFurtherCall) {
    struct Case {
        const char* name;
        bool agreeFails;
    };
    for (const Case& c : {Case{"disagree", false}, Case{"agreement not recorded", true}}) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log({"SetTermsConfirmed", "Refused"});
        DeviceManager::Destroy();
        engine::PlayerPrefs::DeleteAll();
        const int registrations = server_->Calls("RegisterPlayer");
        if (c.agreeFails)
            server_->AddFault(
                {{"function", "SetTermsConfirmed"}, {"kind", "code"}, {"code", 1}, {"error", "Refused"}});
        engine::Task<void> sequence = title_->LoginAsync();
        auto* terms = WaitForPopup<TermsOfServicePopup>(Category::TermsOfServicePopup);
        ASSERT_NE(terms, nullptr);
        if (c.agreeFails) {
            ASSERT_NO_FATAL_FAILURE(Click(terms->agreeButton.Get()));
            ASSERT_NE(HubPopup(), nullptr);
            EXPECT_FALSE(sequence.IsCompleted()) << "the terms stay open";
            popups_->ForceClosePopupAll();
        } else {
            ASSERT_NO_FATAL_FAILURE(Click(terms->disAgreeButton.Get()));
        }
        ASSERT_TRUE(RunToEnd(sequence));
        Frames(120);
        EXPECT_EQ(server_->Calls("RegisterPlayer"), registrations + 1);
        EXPECT_EQ(server_->Calls("SetTermsConfirmed"), c.agreeFails ? 1 : 0);
        for (const char* function : {"setMovieWatched", "QuestRestart"})
            EXPECT_EQ(server_->Calls(function), 0) << function;
        EXPECT_FALSE(overlayOpened_);
        EXPECT_FALSE(LoginBlocked());
        EXPECT_TRUE(title_->CanClickButton());
        EXPECT_EQ(popups_->GetOpenningPopup<ApplicationInitializeFailedPopup>(
                      Category::ApplicationInitializeFailedPopup),
                  nullptr);
        CloseEverything();
    }
}

// The sequence with a server that also serves the master-data bucket (the sample database) and
// the assets bucket of the build, each with its token, as `make run` does: the core
// initialisation goes through.
class TitleSequenceWithContentTest : public TitleSequenceFailureTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(tokens_ / "masterdata", "masterdata-token"));
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(tokens_ / "assets", "assets-token"));
        serverArguments_ = {"--content",           fs::path(KORVO_MASTERDATA_DATABASE).parent_path().string(),
                            "--token-file",        tokens_ / "masterdata",
                            "--bucket-content",    std::string("assets=") + KORVO_ASSET_BUCKET,
                            "--bucket-token-file", "assets=" + (tokens_ / "assets")};
        engine::RemoteAssets::ResetForTests();
        AssetCratePath::ResetForTests();
        engine::RemoteAssets::SetInternalIdTransform(AssetCratePath::ReplacePlaceholder);
        TitleSequenceFailureTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_GT(server_->ContentPort(), 0);
        ApplicationConfig config;
        config.SetBackendUrl(server_->BackendUrl());
        config.contentDeliveryBaseUrl = server_->ContentUrl();
        config.SetMasterDataSettings({"korvo-dev", "masterdata", "development", "masterdata-token"});
        config.assetCrateSettings.android = {"korvo-dev", "assets", "development", "assets-token"};
        ApplicationConfigManager::Instance()->SetConfigs(config, config);
        contextInstall_.emplace(std::make_shared<AssetCrateConfigContext>());
    }
    void TearDown() override {
        contextInstall_.reset();
        engine::RemoteAssets::ResetForTests();
        AssetCratePath::ResetForTests();
        TitleSequenceFailureTest::TearDown();
    }

    testsupport::TempDirectory tokens_;
    std::optional<Installed<AssetCrateConfigContext>::Scope> contextInstall_;
};

// An exception in the choice of the next scene, without and after the bulk download, is not
// caught by the sequence: it reaches the log and opens the critical-error popup of type Other;
// the login block is released all the same.
TEST_F(TitleSequenceWithContentTest,
       AnExceptionInTheNextSceneChoiceFailsTheSequenceAndReleasesTheLoginBlock) {
    struct Case {
        const char* name;
        int tutorialProgress;
    };
    neighbours_.tutorialThrows = true;
    for (const Case& c : {Case{"without the bulk download", 0}, Case{"after the bulk download", 1}}) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log({"the tutorial quest could not start"});
        DeviceManager::Destroy();
        engine::PlayerPrefs::DeleteAll();
        neighbours_.tutorialStarts = 0;
        Seed({{"tutorialProgress", c.tutorialProgress},
              {"termsConfirmed", true},
              {"openingMovieWatched", true}});
        title_->LoginAsync().Forget();
        EXPECT_TRUE(LoginBlocked());
        if (c.tutorialProgress != 0) {
            auto* confirm = WaitForPopup<BulkDownloadPopup>(Category::BulkDownloadPopup);
            ASSERT_NE(confirm, nullptr);
            EXPECT_FALSE(LoginBlocked()) << "the back key reaches the confirmation";
            ASSERT_NO_FATAL_FAILURE(Click(confirm->decideButton.Get()));
        }
        CriticalErrorPopup* popup = WaitForFrontPopup<CriticalErrorPopup>(Category::CriticalErrorPopup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->popupType(), CriticalErrorPopup::PopupType::Other);
        EXPECT_TRUE(MasterDataManager::Instance()->IsStable()) << "the core initialisation went through";
        EXPECT_EQ(neighbours_.tutorialStarts, 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Exception, "the tutorial quest could not start"));
        EXPECT_FALSE(LoginBlocked());
        EXPECT_EQ(popups_->GetOpenningPopup<ApplicationInitializeFailedPopup>(
                      Category::ApplicationInitializeFailedPopup),
                  nullptr);
        CloseEverything();
    }
}

}  // namespace
