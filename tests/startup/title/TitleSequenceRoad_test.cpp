// The title's start-up sequence to its end: korvo-server serves the back end, the master-data bucket
// (the sample database) and the assets bucket of the build (a copy per test, so that a test can
// damage it), and the sample client configuration points at them. The built-in sounds live in the
// root scene, so that a tap's voice starts the sequence as it does in the application.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TitleSequenceFixture.h"
#include "assets/AssetCratePath.h"
#include "audio/BuildInAudioManager.h"
#include "backend/core/AuthAccessManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/platform/FileUtil.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/loading/LoadingGauge.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "startup/popups/OpeningMoviePopup.h"
#include "startup/title/TitleNeighbours.h"

namespace {

using namespace startuptest;
using Scene = SceneLoader::SceneName;
namespace fs = std::filesystem;

class TitleSequenceRoadTest : public TitleSequenceTest {
  protected:
    void SetUp() override {
        std::string error;
        const std::optional<ApplicationConfig> sample =
            ApplicationConfig::LoadFromFile(KORVO_CONTENT_DIR "/config/application_config.json", &error);
        ASSERT_TRUE(sample) << error;
        config_ = *sample;
        fs::copy(KORVO_ASSET_BUCKET, bucket_.Path(), fs::copy_options::recursive);
        // The buckets take the sample configuration's tokens, from files.
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(tokens_ / "masterdata",
                                                          config_.MasterDataSettings().BucketAccessToken()));
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(tokens_ / "assets",
                                                          config_.AssetCrateSettings().BucketAccessToken()));
        serverArguments_ = {"--content",           fs::path(KORVO_MASTERDATA_DATABASE).parent_path().string(),
                            "--token-file",        tokens_ / "masterdata",
                            "--bucket-content",    "assets=" + bucket_.Path(),
                            "--bucket-token-file", "assets=" + (tokens_ / "assets")};
        engine::RemoteAssets::ResetForTests();
        AssetCratePath::ResetForTests();
        engine::RemoteAssets::SetInternalIdTransform(AssetCratePath::ReplacePlaceholder);
        TitleSequenceTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_GT(server_->ContentPort(), 0);
        config_.SetBackendUrl(server_->BackendUrl());
        config_.contentDeliveryBaseUrl = server_->ContentUrl();
        ApplicationConfigManager::Instance()->SetConfigs(config_, config_);
        endOfFrame_ = engine::PlayerLoop::AddEndOfFrame([this] { WatchTheOutgameStart(); });
        contextInstall_.emplace(std::make_shared<AssetCrateConfigContext>());
        engine::SceneManager::MoveGameObjectToScene(
            engine::ObjectTemplate::Load("BuildInAudioManager").Instantiate(*audioRegistry_),
            engine::SceneManager::GetSceneByName("GameMain"));
        ASSERT_NE(BuildInAudioManager::Instance(), nullptr);
    }
    void TearDown() override {
        if (endOfFrame_) engine::PlayerLoop::RemoveEndOfFrame(*endOfFrame_);
        contextInstall_.reset();
        engine::RemoteAssets::ResetForTests();
        AssetCratePath::ResetForTests();
        TitleSequenceTest::TearDown();
    }

    // The change to the scene is over.
    bool At(Scene scene) const {
        return loader_->GetCurrentSceneName() == scene && !loader_->isLoaded && SceneLoader::HasScene(scene);
    }
    template <class T>
    bool IsOpen(Category category) const {
        return popups_->GetOpenningPopup<T>(category) != nullptr;
    }
    // The critical-exception hub's popup (a front popup), once it is open.
    CriticalErrorPopup* WaitForCriticalPopup() {
        CriticalErrorPopup* popup = nullptr;
        EXPECT_TRUE(FramesUntil([&] {
            for (const PopupManager::PopupInfo& info : popups_->frontPopups())
                if (info.Category == Category::CriticalErrorPopup)
                    popup = dynamic_cast<CriticalErrorPopup*>(info.Controller.Get());
            return popup != nullptr;
        })) << "the critical-error popup did not open";
        return popup;
    }
    std::size_t InGameMusicKinds() const {
        return audio_->GetInGameBgmKindList()
            .value_or(std::vector<KorvoAudioDefinition::InGameBGM::Kind>{})
            .size();
    }
    // Bytes of the bulk download the cache still lacks.
    static std::uint64_t BulkBytesLeft() {
        return engine::RemoteAssets::GetDownloadSize(AssetCrateManager::kBulkDownloadKey);
    }
    // At the end of every frame: the frame in which the screen manager's Home answer came (its
    // IsCalledHomeApi turned true after the login cleared it), then the first frame at whose end
    // the overlay was closed. The answer comes on the wall clock, so it may land in any of the
    // test's loops, before or after the arrival at the out-game scene; watched here, it is counted
    // in the frame it came, wherever the test waits meanwhile.
    void WatchTheOutgameStart() {
        if (!OutGameManager::IsCalledHomeApi) {
            homeCleared_ = true;
        } else if (homeCleared_ && !homeAnsweredAt_) {
            homeAnsweredAt_ = engine::Time::frameCount();
        } else if (homeAnsweredAt_ && !overlayClosedAt_ && !overlay_->opened) {
            overlayClosedAt_ = engine::Time::frameCount();
        }
    }
    // Simulated seconds from the frame of the screen manager's Home answer until the overlay
    // closed. The frame of the answer counts: the answer is taken before that frame's Update, and
    // the home screen's half second starts at its setup, after the answer.
    double SecondsUntilTheOverlayCloses() {
        EXPECT_TRUE(overlay_->opened || overlayClosedAt_) << "the overlay covers the arrival";
        EXPECT_TRUE(FramesUntil([this] { return overlayClosedAt_.has_value(); }))
            << "Home answered and the overlay closed";
        if (!homeAnsweredAt_ || !overlayClosedAt_) return 0;
        return static_cast<double>(*overlayClosedAt_ - *homeAnsweredAt_ + 1) / 60.0;
    }

    ApplicationConfig config_;
    testsupport::TempDirectory bucket_;
    testsupport::TempDirectory tokens_;
    RecordingNeighbours neighbours_;
    Installed<ITitleNeighbours>::Scope neighboursInstall_{neighbours_};
    std::optional<Installed<AssetCrateConfigContext>::Scope> contextInstall_;
    std::optional<engine::CallbackId> endOfFrame_;
    bool homeCleared_ = false;
    std::optional<long> homeAnsweredAt_;
    std::optional<long> overlayClosedAt_;
};

// The pending quest is ignored: a player who has not begun the tutorial is not offered a resume.
TEST_F(TitleSequenceRoadTest, ANewPlayerAgreesWatchesTheMovieLoadsEverythingAndReachesTheOutgameScene) {
    Seed({{"pendingQuest", {{"stageId", 12}, {"continueType", 1}}}});
    ASSERT_EQ(InGameMusicKinds(), 0u) << "the fixture's audio lists hold no in-game music";
    engine::Task<void> sequence = title_->LoginAsync();
    auto* terms = WaitForPopup<TermsOfServicePopup>(Category::TermsOfServicePopup);
    ASSERT_NE(terms, nullptr);
    // A restart record left from earlier; the choice of the out-game scene drops it.
    PlayerDataManager::Instance()->SetRestartData(std::make_shared<KorvoFunctionApp::QuestRestartInfo>());
    ASSERT_NO_FATAL_FAILURE(Click(terms->agreeButton.Get()));
    OpeningMoviePopup* movie = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        movie = popups_->GetOpenningPopup<OpeningMoviePopup>(Category::OpeningMoviePopup);
        return movie && movie->IsMoviePlaying();
    }));
    EXPECT_FALSE(overlay_->opened) << "the overlay opens after the movie";
    bool offered = false;
    bool askedToDownload = false;
    ASSERT_TRUE(FramesUntil([&] {
        offered |= IsOpen<InterruptionConfirmPopup>(Category::InterruptionConfirmPopup);
        askedToDownload |= IsOpen<BulkDownloadPopup>(Category::BulkDownloadPopup);
        return sequence.IsCompleted() && At(Scene::Outgame);
    }));
    EXPECT_FALSE(offered);
    EXPECT_FALSE(askedToDownload);
    EXPECT_EQ(server_->Calls("QuestRestart"), 0);
    EXPECT_EQ(server_->Calls("SetTermsConfirmed"), 1);
    EXPECT_EQ(server_->Calls("setMovieWatched"), 1);
    // Master data, audio and the asset system came from the local server.
    EXPECT_TRUE(MasterDataManager::Instance()->IsStable());
    ASSERT_NE(MasterDataManager::Instance()->GetAssetVersion(), nullptr);
    EXPECT_GT(InGameMusicKinds(), 0u);
    EXPECT_TRUE(engine::RemoteAssets::IsInitialized());
    EXPECT_EQ(AssetCratePath::RemoteLoadPath().value_or("").rfind(server_->ContentUrl(), 0), 0u);
    EXPECT_GT(BulkBytesLeft(), 0u) << "nothing was downloaded ahead";
    EXPECT_EQ(PlayerDataManager::Instance()->PendingData(), nullptr);
    EXPECT_EQ(PlayerDataManager::Instance()->RestartData(), nullptr);
    EXPECT_FALSE(LoginBlocked());
    const double closed = SecondsUntilTheOverlayCloses();
    EXPECT_GE(closed, 0.5);
    EXPECT_LT(closed, 1.0);
}

// A returning player (terms confirmed, movie watched) under the root scene's fade panel, clear as
// the title's fade-in leaves it: the overlay's opening fades the title out over 40 frames.
class TitleOverlayFadeTest : public TitleSequenceRoadTest {
  protected:
    void SetUp() override {
        TitleSequenceRoadTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* panel = engine::ObjectTemplate::Load("FadePanel").Instantiate(registry_);
        engine::SceneManager::MoveGameObjectToScene(panel, engine::SceneManager::GetSceneByName("GameMain"));
        fade_ = panel->GetComponentInChildren<FadePanel>();
        ASSERT_NE(fade_, nullptr);
        Frame();
        fade_->alpha = 0.0f;
        Seed({{"termsConfirmed", true}, {"openingMovieWatched", true}});
    }

    FadePanel* fade_ = nullptr;
};

// Held mid-fade, the master data's load still ends, with no overlay scene yet; let go, the overlay
// opens and the asset system's initialisation begins with the gauge's first step, not its last;
// the road reaches the out-game scene.
TEST_F(TitleOverlayFadeTest, TheMasterDataLoadsDuringTheFadeOutAndTheAssetSystemDuringTheGaugesSteps) {
    engine::Task<void> sequence = title_->LoginAsync();
    ASSERT_TRUE(FramesUntil([this] { return fade_->mode == FadePanel::FadeMode::FadeOut; }));
    fade_->SetEnabled(false);
    ASSERT_TRUE(FramesUntil([] { return MasterDataManager::Instance()->IsStable(); }))
        << "the load waits for the fade";
    EXPECT_EQ(fade_->mode, FadePanel::FadeMode::FadeOut);
    EXPECT_EQ(overlay_->loadingGauge.Get(), nullptr) << "the overlay's scene comes after the fade";
    fade_->SetEnabled(true);
    ASSERT_TRUE(FramesUntil([] { return AssetCratePath::RemoteLoadPath().has_value(); }));
    ASSERT_NE(overlay_->loadingGauge.Get(), nullptr);
    EXPECT_LT(overlay_->GetProgress(), 0.75f) << "the asset system starts at the gauge's first step";
    ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted() && At(Scene::Outgame); }));
    sequence.GetResult();
    EXPECT_TRUE(engine::RemoteAssets::IsInitialized());
}

// An overlay that does not load ends the sequence only once the master data's load begun beside it
// has ended, so that the tap after it starts the only load; that tap goes through.
TEST_F(TitleSequenceRoadTest, AnOverlayThatFailsToLoadEndsTheSequenceAfterTheMasterDataLoad) {
    Seed({{"termsConfirmed", true}, {"openingMovieWatched", true}});
    engine::SceneManager::RegisterSceneBuilder(
        "Loading", [](engine::Scene&) { throw std::runtime_error("no overlay today"); });
    engine::Task<void> sequence = title_->LoginAsync();
    ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted(); }));
    EXPECT_NE(MasterDataManager::Instance()->GetStatus(), MasterDataManager::Status::Setup)
        << "the load has ended";
    EXPECT_TRUE(title_->CanClickButton());
    EXPECT_FALSE(overlay_->opened);

    RegisterLocalScenes(registry_);
    title_->OnClickLogin();
    ASSERT_TRUE(FramesUntil([&] { return At(Scene::Outgame); }));
    EXPECT_TRUE(MasterDataManager::Instance()->IsStable());
}

// Terms confirmed, movie watched, tutorial begun, nothing pending.
class TitleBulkChoiceTest : public TitleSequenceRoadTest, public testing::WithParamInterface<bool> {};

TEST_P(TitleBulkChoiceTest, AReturningPlayerIsAskedForTheBulkDownload) {
    const bool accept = GetParam();
    Seed({{"tutorialProgress", 1}, {"termsConfirmed", true}, {"openingMovieWatched", true}});
    const engine::ObjectRef<TitleScreenObject> title(title_);
    engine::Task<void> sequence = title_->LoginAsync();
    auto* popup = WaitForPopup<BulkDownloadPopup>(Category::BulkDownloadPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(LoginBlocked()) << "the back key reaches the popup";
    const std::uint64_t missing = BulkBytesLeft();
    EXPECT_GT(missing, 0u);
    ASSERT_NO_FATAL_FAILURE(Click(accept ? popup->decideButton.Get() : popup->cancelButton.Get()));
    bool reachedOutgame = false;
    ASSERT_TRUE(FramesUntil([&] {
        reachedOutgame |= loader_->GetCurrentSceneName() == Scene::Outgame;
        return sequence.IsCompleted() && !loader_->isLoaded && (At(Scene::Outgame) || !title.Get());
    }));
    EXPECT_EQ(reachedOutgame, accept);
    if (accept) {
        EXPECT_EQ(BulkBytesLeft(), 0u);
        EXPECT_GE(SecondsUntilTheOverlayCloses(), 0.5);
    } else {
        EXPECT_TRUE(At(Scene::Title));
        EXPECT_EQ(title.Get(), nullptr) << "the title was loaded again";
        EXPECT_EQ(BulkBytesLeft(), missing) << "nothing was downloaded";
        ASSERT_TRUE(FramesUntil([&] { return !overlay_->opened; }));
    }
    EXPECT_FALSE(LoginBlocked());
    EXPECT_EQ(server_->Calls("SetTermsConfirmed"), 0);
    EXPECT_EQ(server_->Calls("setMovieWatched"), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, TitleBulkChoiceTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Accepted" : "Cancelled"); });

// A pending solo quest of a player who has begun the tutorial; true: a file of the bulk download is
// missing from the bucket, so the download fails.
class TitleRestartTest : public TitleSequenceRoadTest, public testing::WithParamInterface<bool> {};

TEST_P(TitleRestartTest, APendingSoloQuestIsRestartedOnlyAfterASuccessfulBulkDownload) {
    const bool downloadFails = GetParam();
    if (downloadFails) {
        ASSERT_TRUE(engine::FileUtil::DeleteFile(
            bucket_ / "Assets/ProjectAssets/Sounds/InGameVoice/Voice/Elsk/InGameStart_Elsk.wav"));
    }
    Seed({{"tutorialProgress", 1},
          {"termsConfirmed", true},
          {"openingMovieWatched", true},
          {"pendingQuest", {{"stageId", 12}, {"continueType", 1}}}});
    // The title's registry has none of the in-game scene's components: the change to it fails at
    // the scene's build, and the exception in the log opens the critical-error popup.
    testsupport::LogCapture log({"Template 'Ingame'"});
    const engine::ObjectRef<TitleScreenObject> title(title_);
    engine::Task<void> sequence = title_->LoginAsync();
    auto* offer = WaitForPopup<InterruptionConfirmPopup>(Category::InterruptionConfirmPopup);
    ASSERT_NE(offer, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(offer->restartButton.Get()));
    auto* popup = WaitForPopup<BulkDownloadPopup>(Category::BulkDownloadPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(server_->Calls("QuestRestart"), 1);
    ASSERT_NE(PlayerDataManager::Instance()->RestartData(), nullptr) << "the restart was answered";
    ASSERT_NO_FATAL_FAILURE(Click(popup->decideButton.Get()));
    bool askedForIngame = false;
    ASSERT_TRUE(FramesUntil([&] {
        askedForIngame |= loader_->GetCurrentSceneName() == Scene::Ingame;
        return sequence.IsCompleted();
    }));
    EXPECT_FALSE(LoginBlocked());
    CriticalErrorPopup* critical = WaitForCriticalPopup();
    ASSERT_NE(critical, nullptr);
    if (downloadFails) {
        EXPECT_GT(BulkBytesLeft(), 0u);
        EXPECT_EQ(critical->popupType(), CriticalErrorPopup::PopupType::FetchableDownload);
        // Its close loads the title again; nothing restarts meanwhile.
        critical->Close();
        ASSERT_TRUE(FramesUntil([&] {
            askedForIngame |= loader_->GetCurrentSceneName() == Scene::Ingame;
            return At(Scene::Title) && !title.Get();
        }));
        EXPECT_FALSE(askedForIngame);
        EXPECT_EQ(loader_->GetPreviousSceneName(), Scene::Title) << "the change before came from the title";
        EXPECT_TRUE(neighbours_.restarts.empty());
        EXPECT_FALSE(log.Contains(engine::LogType::Exception, "Template 'Ingame'"));
    } else {
        EXPECT_EQ(BulkBytesLeft(), 0u);
        EXPECT_EQ(neighbours_.restarts, std::vector<std::int32_t>{12});
        EXPECT_EQ(loader_->GetCurrentSceneName(), Scene::Ingame) << "the loader changed to the in-game scene";
        EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scene::Ingame));
        EXPECT_EQ(critical->popupType(), CriticalErrorPopup::PopupType::Other);
        EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Template 'Ingame'"));
        // They stay for the in-game flow.
        EXPECT_NE(PlayerDataManager::Instance()->PendingData(), nullptr);
        EXPECT_NE(PlayerDataManager::Instance()->RestartData(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Downloads, TitleRestartTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Failing" : "Succeeding"); });

// A SetTermsConfirmed answer that cannot be read (the server applies nothing for these faults)
// counts as no agreement: the hub's popup opens in front of the terms, still without an answer,
// and its close returns to this title, closing the terms by force. Nothing is stored as agreed,
// nothing after the terms runs and the title takes a tap again; that tap asks the terms again, and
// an agreement the back end acknowledges goes on to the movie and the out-game scene.
class TitleBrokenAgreementTest : public TitleSequenceRoadTest,
                                 public testing::WithParamInterface<const char*> {};

TEST_P(TitleBrokenAgreementTest, ABrokenAnswerToTheAgreementReturnsToTheTitleAndTheNextTapAsksAgain) {
    testsupport::LogCapture log({"SetTermsConfirmed"});
    server_->AddFault({{"function", "SetTermsConfirmed"}, {"kind", GetParam()}});
    const engine::ObjectRef<TitleScreenObject> title(title_);
    title_->OnClickLogin();
    auto* terms = WaitForPopup<TermsOfServicePopup>(Category::TermsOfServicePopup);
    ASSERT_NE(terms, nullptr);
    Click(terms->agreeButton.Get());
    CriticalErrorPopup* critical = WaitForCriticalPopup();
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->popupType(), CriticalErrorPopup::PopupType::ApiError);
    EXPECT_EQ(terms->PopupResult(), nullptr) << "no answer before the back end acknowledged one";
    EXPECT_FALSE(terms->IsAgreementRecorded());
    const std::string userId = AuthAccessManager::Instance()->UserId().value_or("");
    ASSERT_FALSE(userId.empty());

    Frames(40);  // its opening animation
    Click(critical->decideButton.Get());
    bool movieOpened = false;
    bool overlayOpened = false;
    const auto watch = [&] {
        movieOpened |= IsOpen<OpeningMoviePopup>(Category::OpeningMoviePopup);
        overlayOpened |= overlay_->opened;
    };
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return !hub_->isRunning;
    })) << "the hub's return to the title ends";
    for (int i = 0; i < 120; ++i) {
        Frame();
        watch();
    }
    EXPECT_TRUE(At(Scene::Title));
    EXPECT_EQ(title.Get(), title_) << "this title is shown again, not reloaded";
    EXPECT_EQ(popups_->GetPopupCount(), 0) << "the terms are closed";
    EXPECT_FALSE(movieOpened);
    EXPECT_FALSE(overlayOpened);
    EXPECT_TRUE(title_->CanClickButton());
    EXPECT_FALSE(LoginBlocked());
    EXPECT_EQ(server_->Calls("SetTermsConfirmed"), 1);
    EXPECT_EQ(server_->Calls("setMovieWatched"), 0);
    EXPECT_FALSE(server_->Player(userId)["termsConfirmed"]);
    EXPECT_FALSE(PlayerDataManager::Instance()->IsTermsOfServiceAgree());

    title_->OnClickLogin();
    terms = WaitForPopup<TermsOfServicePopup>(Category::TermsOfServicePopup);
    ASSERT_NE(terms, nullptr) << "the terms are asked again";
    EXPECT_EQ(server_->Calls("RegisterPlayer"), 1);
    EXPECT_EQ(server_->Calls("LoginPlayer"), 1) << "the second tap logs the registered player in";
    Click(terms->agreeButton.Get());
    bool moviePlayed = false;
    ASSERT_TRUE(FramesUntil([&] {
        const auto* movie = popups_->GetOpenningPopup<OpeningMoviePopup>(Category::OpeningMoviePopup);
        moviePlayed |= movie && movie->IsMoviePlaying();
        return At(Scene::Outgame);
    }));
    EXPECT_TRUE(moviePlayed);
    EXPECT_EQ(server_->Calls("SetTermsConfirmed"), 2);
    EXPECT_EQ(server_->Calls("setMovieWatched"), 1);
    EXPECT_TRUE(server_->Player(userId)["termsConfirmed"]);
    EXPECT_FALSE(LoginBlocked());
}

INSTANTIATE_TEST_SUITE_P(Answers, TitleBrokenAgreementTest, testing::Values("truncated", "endless"),
                         [](const auto& info) { return std::string(info.param); });

enum class AssetFault {
    // The bucket's catalogue file is gone: the server answers 404.
    CatalogueMissing,
    // The client sends another token than the bucket's: the server answers 401.
    Refused,
};

class TitleAssetFailureTest : public TitleSequenceRoadTest, public testing::WithParamInterface<AssetFault> {
  protected:
    void SetFault(bool on) {
        if (GetParam() == AssetFault::CatalogueMissing) {
            fs::rename(bucket_ / (on ? "catalogue.json" : "away.json"),
                       bucket_ / (on ? "away.json" : "catalogue.json"));
            return;
        }
        ApplicationConfig config = config_;
        if (on) config.assetCrateSettings.android.bucketAccessToken = "not-the-bucket-token";
        ApplicationConfigManager::Instance()->SetConfigs(config, config);
    }
};

TEST_P(TitleAssetFailureTest, TheAssetSystemFailingShowsCode4AndATapAfterTheFaultGoesThrough) {
    Seed({{"termsConfirmed", true}, {"openingMovieWatched", true}});
    SetFault(true);
    engine::Task<void> sequence = title_->LoginAsync();
    ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted(); }));
    const std::string text = FailureText();
    EXPECT_NE(text.find(": 4)"), std::string::npos) << text;
    EXPECT_TRUE(MasterDataManager::Instance()->IsStable()) << "the step before went through";
    EXPECT_TRUE(title_->CanClickButton());
    EXPECT_FALSE(LoginBlocked());
    ASSERT_TRUE(FramesUntil([&] { return !overlay_->opened; }));
    auto* failed = popups_->GetOpenningPopup<ApplicationInitializeFailedPopup>(
        Category::ApplicationInitializeFailedPopup);
    ASSERT_NE(failed, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(failed->decideButton.Get()));
    ASSERT_TRUE(FramesUntil([&] { return popups_->GetPopupCount() == 0; }));

    SetFault(false);
    title_->OnClickLogin();
    EXPECT_FALSE(title_->CanClickButton());
    ASSERT_TRUE(FramesUntil([&] { return At(Scene::Outgame); }));
    EXPECT_TRUE(engine::RemoteAssets::IsInitialized());
    EXPECT_FALSE(LoginBlocked());
}

INSTANTIATE_TEST_SUITE_P(Faults, TitleAssetFailureTest,
                         testing::Values(AssetFault::CatalogueMissing, AssetFault::Refused),
                         [](const auto& info) {
                             return std::string(info.param == AssetFault::Refused ? "Refused"
                                                                                  : "CatalogueMissing");
                         });

}  // namespace

namespace {

// The title's own restart on korvo-server: the default neighbours write the solo run from the
// QuestRestart answer, with a room gateway in the root scene.
class TitleQuestRestartTest : public TitleSequenceRoadTest {
  protected:
    void SetUp() override {
        TitleSequenceRoadTest::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject* room = engine::GameObject::Create("KorvoPhotonManager");
        photon_ = room->AddComponent<KorvoPhotonManager>();
        engine::SceneManager::MoveGameObjectToScene(room, engine::SceneManager::GetSceneByName("GameMain"));
    }
    // The login of a player whose pending solo run is of questId, the offer's restart and the bulk
    // download's decision; the sequence, still running.
    engine::Task<void> AcceptTheRestart(int questId) {
        Seed({{"tutorialProgress", 1},
              {"termsConfirmed", true},
              {"openingMovieWatched", true},
              {"pendingQuest", {{"stageId", questId}, {"continueType", 1}}}});
        engine::Task<void> sequence = title_->LoginAsync();
        auto* offer = WaitForPopup<InterruptionConfirmPopup>(Category::InterruptionConfirmPopup);
        EXPECT_NE(offer, nullptr);
        if (offer) Click(offer->restartButton.Get());
        auto* download = WaitForPopup<BulkDownloadPopup>(Category::BulkDownloadPopup);
        EXPECT_NE(download, nullptr);
        if (download) Click(download->decideButton.Get());
        return sequence;
    }

    DefaultTitleNeighbours defaults_;
    Installed<ITitleNeighbours>::Scope defaultsInstall_{defaults_};
    KorvoPhotonManager* photon_ = nullptr;
};

}  // namespace

TEST_F(TitleQuestRestartTest, TheAcceptedRestartWritesTheSoloRunFromTheAnswerAndGoesInGame) {
    // The title's registry has none of the in-game scene's components: the change fails at the
    // scene's build, after the restart was written.
    testsupport::LogCapture log({"Template 'Ingame'"});
    engine::Task<void> sequence = AcceptTheRestart(10003);
    ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted(); }));
    ASSERT_NE(WaitForCriticalPopup(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Template 'Ingame'"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[QuestUtility] Solo restart: quest 10003, deck 1, seed "));
    const RoomStatusNetworkObject room = photon_->GetRoomStatus();
    EXPECT_EQ(room.QuestId, 10003);
    EXPECT_EQ(room.Phase, KorvoPhotonManager::RoomPhase::InitializeInGame);
    EXPECT_EQ(room.AreaId, 1);
    EXPECT_EQ(photon_->GetEditPlayerDeck().GetOneParam(1).CharacterId, 1) << "the answer's deck 1";
    EXPECT_EQ(loader_->GetCurrentSceneName(), Scene::Ingame);
    EXPECT_NE(PlayerDataManager::Instance()->RestartData(), nullptr) << "kept for the in-game flow";
}

// A pending quest gone from the master data, or an answer naming another player's run: the restart
// failure popup, then the out-game scene as after no restart; no critical error, no in-game scene.
struct UnresumableRun {
    const char* name;
    int questId;
    // A fault of the QuestRestart answer; none: the answer as it stands.
    const char* patchedUserId;
    const char* logged;
};

void PrintTo(const UnresumableRun& run, std::ostream* out) {
    *out << run.name;
}

class TitleQuestRestartFailureTest : public TitleQuestRestartTest,
                                     public testing::WithParamInterface<UnresumableRun> {};

TEST_P(TitleQuestRestartFailureTest, TheFailurePopupShowsAndTheTitleLandsOnTheOutgameScene) {
    const UnresumableRun& c = GetParam();
    if (c.patchedUserId)
        server_->AddFault({{"function", "QuestRestart"},
                           {"kind", "patch"},
                           {"patch", {{"playerData", {{"userID", c.patchedUserId}}}}}});
    testsupport::LogCapture log({"cannot be restarted", "another player"});
    engine::Task<void> sequence = AcceptTheRestart(c.questId);
    auto* failure = WaitForPopup<InformationPopup>(Category::InformationPopup);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->titleText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_QUEST_RESTART_FAILED_TITLE"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged));
    EXPECT_NE(loader_->GetCurrentSceneName(), Scene::Outgame) << "the popup waits for the player";
    ASSERT_NO_FATAL_FAILURE(Click(failure->decideButton.Get()));
    bool askedForIngame = false;
    ASSERT_TRUE(FramesUntil([&] {
        askedForIngame |= loader_->GetCurrentSceneName() == Scene::Ingame;
        return sequence.IsCompleted() && At(Scene::Outgame);
    }));
    EXPECT_FALSE(askedForIngame);
    EXPECT_NE(photon_->GetRoomStatus().QuestId, c.questId) << "no room status written";
    EXPECT_EQ(PlayerDataManager::Instance()->PendingData(), nullptr);
    EXPECT_EQ(PlayerDataManager::Instance()->RestartData(), nullptr);
    for (const PopupManager::PopupInfo& info : popups_->frontPopups())
        EXPECT_NE(info.Category, Category::CriticalErrorPopup) << "no critical error";
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->userID, AuthAccessManager::Instance()->UserId()) << "no other player's data stored";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TitleQuestRestartFailureTest,
    testing::Values(UnresumableRun{"QuestGoneFromTheMasterData", 12, nullptr,
                                   "cannot be restarted: it is not in the master data"},
                    UnresumableRun{"AnotherPlayersRun", 10003, "someone",
                                   "[QuestRestart] The answer names the run of another player (someone)"}),
    [](const auto& info) { return std::string(info.param.name); });
