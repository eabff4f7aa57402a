/*
 * Takes the player from the title to the next scene in one long coroutine, LoginAsync, reached
 * from a tap by way of the start voice and Update, or from the title menu's callback. The two
 * background loads return their failures as exception_ptr, the step that awaits a load rethrows
 * it, and LoginAsync's handlers close the overlay and open the buttons again. canClick gates the
 * buttons, and LoginFlag holds the back key's block around the waits for the user. The buttons
 * open only when Start has run the review check and Initialize has been called.
 */
#include "startup/title/TitleScreenObject.h"

#include <climits>
#include <exception>
#include <memory>

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "audio/BuildInAudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/QuestRestart.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/configuration/ReviewConfigurationCheck.h"
#include "core/device/AdsManager.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/device/NotificationManager.h"
#include "core/device/PushMessagingManager.h"
#include "core/errors/InitializationFailedException.h"
#include "core/save/LocalSaveManager.h"
#include "engine/http/FrameHttpClient.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/PushMessagingService.h"
#include "engine/platform/Screen.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "ingame/core/InGameBridgeManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "startup/flow/LoadingSceneManager.h"
#include "startup/flow/SceneLoader.h"
#include "startup/popups/OpeningMoviePopup.h"
#include "startup/popups/TermsOfServicePopup.h"
#include "startup/popups/TitleMenuPopup.h"
#include "startup/title/TitleNeighbours.h"

namespace {

using PopupCategory = PopupDefinition::PopupCategory;
using Types = InitializationFailedException::InitializationFailedTypes;
constexpr float kTitleMusicStopSeconds = 2.0f;
constexpr float kMovieMusicStopSeconds = 1.0f;
constexpr float kDummyProgressPerSecond = 0.01f;
constexpr const char* kAttributionStartEvent = "Initialize";

const char* OutcomeText(ReviewConfigurationCheck::Outcome outcome) {
    using Outcome = ReviewConfigurationCheck::Outcome;
    // There is no default case, so a compiler can warn when a new outcome is added; a value
    // outside the enumerators falls through to the empty text.
    switch (outcome) {
        case Outcome::Applied:
            return "the review configuration is active";
        case Outcome::OlderVersion:
            return "the running version is older than the review configuration's";
        case Outcome::RequestFailed:
            return "the review configuration could not be fetched";
        case Outcome::Invalid:
            return "the review configuration is not usable";
    }
    return "";
}

// The overlay may be absent, so both gauge helpers take null and do nothing; the steps of
// InitializeCoreAsync then run without a gauge.
void SetProgress(LoadingSceneManager* overlay, float progress) {
    if (overlay) overlay->SetProgress(progress);
}
void DummyProgress(LoadingSceneManager* overlay, float target) {
    if (overlay) overlay->StartDummyProgress(target, kDummyProgressPerSecond);
}

}  // namespace

// The sequence's hold of the back key's login block: at most one hold, released when it goes.
class TitleScreenObject::LoginFlag {
  public:
    LoginFlag() { Set(true); }
    ~LoginFlag() { Set(false); }
    // A copy would carry held_ with it and release the same hold a second time when destroyed.
    LoginFlag(const LoginFlag&) = delete;
    LoginFlag& operator=(const LoginFlag&) = delete;
    void Set(bool hold) {
        // Repeating the current state does nothing. After Set(false) in LoginAsync the destructor
        // therefore has nothing left to release, and an early co_return there is as good as one
        // with the block still held.
        if (hold == held_) return;
        AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance();
        if (backKey) backKey->isLoginInProgress.Set(hold);
        held_ = hold;
    }

  private:
    bool held_ = false;
};

// Constructor and destructor are defined here, below LoginFlag, because tapHold_ is a unique_ptr
// to it and needs the complete type to delete it.
TitleScreenObject::TitleScreenObject() = default;
TitleScreenObject::~TitleScreenObject() = default;

void TitleScreenObject::Start() {
    canClick = false;
    try {
        ProjectDefinition::LoadProjectConfig();
    } catch (const std::exception& error) {
        // The log hook shows the critical-error popup; without the check the buttons stay disabled.
        engine::Debug::LogException(error);
        return;
    }
    if (KorvoButton* menu = titleMenuButton.Get())
        menu->CustomOnClickCallBack = [this] { OnClickTitleMenu(); };
    LaunchAttribution();
    // Not awaited: EnableButtonsAsync polls checkReviewEnvCompleted instead, so the rest of Start
    // goes on while the request runs.
    CheckReviewEnvAsync().Forget();
    SetUserIdText(LocalSaveManager::Instance()
                      ? LocalSaveManager::Instance()->GetString(KorvoLocalSaveKey::LastUserId, "")
                      : std::string());
    Installed<ITitleNeighbours>::Get()->HideLoopText();
    // Replaces whatever auto quest data the cache still holds with defaults, so nothing set before
    // this title carries over.
    if (PlayerDataManager::Instance()) PlayerDataManager::Instance()->AutoQuest = AutoQuestData{};
}

void TitleScreenObject::LaunchAttribution() {
    const ApplicationConfig* config = ApplicationConfigContext::ActiveConfig();
    if (!config) {
        engine::Debug::LogWarning(
            "[Title] No application configuration: the install attribution is not launched");
        return;
    }
    const AttributionSettings& settings = config->AttributionSettings();
    engine::IAttributionService& attribution = *engine::Installed<engine::IAttributionService>::Get();
    attribution.Launch(engine::AttributionLaunch{settings.AppToken(),
                                                 engine::AttributionEnvironment::Production,
                                                 engine::AttributionLogLevel::Verbose});
    // The launch comes before the first event. When the settings have no entry under this name, no
    // event is sent and the launch still stands.
    const auto event = settings.Events().find(kAttributionStartEvent);
    if (event != settings.Events().end()) attribution.TrackEvent(event->second);
}

engine::Task<void> TitleScreenObject::CheckReviewEnvAsync() {
    // Cleared before the first suspension, since EnableButtonsAsync would otherwise take an
    // earlier true for the result of this check.
    checkReviewEnvCompleted = false;
    const std::string url =
        ProjectDefinition::ProjectConfig ? ProjectDefinition::ProjectConfig->CheckDestinationJsonURL : "";
    ApplicationConfigManager* manager = ApplicationConfigManager::Instance();
    // With no address or no manager the check is skipped but still counts as completed, so the
    // title does not stay locked for want of configuration.
    if (url.empty() || !manager) {
        engine::Debug::LogWarning(url.empty() ? "[Title] Review check: no address configured"
                                              : "[Title] Review check: no application configuration");
    } else {
        try {
            // The client lives in the coroutine's frame and so outlasts the awaited request that
            // uses it.
            engine::FrameHttpClient client;
            const ReviewConfigurationCheck::Outcome outcome = co_await ReviewConfigurationCheck::RunAsync(
                client, url, ApplicationConfigContext::Version(), *manager, GetCancellationTokenOnDestroy());
            engine::Debug::Log(std::string("[Title] Review check: ") + OutcomeText(outcome));
        } catch (const engine::OperationCanceledException&) {
            // Cancellation leaves the completed flag false: the token is the one of this
            // component's destruction, and the buttons are no longer wanted.
            throw;
        } catch (const std::exception& error) {
            // Any other failure is only logged and execution reaches the completed flag below, so
            // a server that cannot be reached does not keep the player out.
            engine::Debug::LogWarning(std::string("[Title] Review check failed: ") + error.what());
        }
    }
    checkReviewEnvCompleted = true;
}

void TitleScreenObject::Awake() {
    // The binding refers to this object, so OnDestroy has to remove the same one before the object
    // goes.
    Hub::RaiseEvent(Hub::HandleException::Bind<&TitleScreenObject::OnCritical>(*this));
}

void TitleScreenObject::OnDestroy() {
    Hub::RemoveEvent(Hub::HandleException::Bind<&TitleScreenObject::OnCritical>(*this));
}

void TitleScreenObject::OnCritical(const Hub::ExceptionPtr&) {
    // A count instead of a flag lets LoginAsync tell this attempt's exceptions from earlier ones.
    // If it started at 2 and fails at 3, the hub has already shown the error; if it is still 2,
    // the failure popup is needed.
    ++criticalCount_;
}

void TitleScreenObject::Update() {
    // The flag is shared with the start voice's callback, which keeps its own reference and does
    // not capture the title. A callback that arrives after the title is gone still writes to live
    // memory.
    if (!*loginRequested_) return;
    *loginRequested_ = false;
    LoginAsync().Forget();
}

void TitleScreenObject::SetUserIdText(const std::string& userId) {
    if (userIdText) userIdText->SetText("ID : " + userId);
}

void TitleScreenObject::Initialize() {
    EnableButtonsAsync().Forget();
}

engine::Task<void> TitleScreenObject::EnableButtonsAsync() {
    // Bound to the component's destruction: when the title goes during the wait, the lines that
    // open the buttons do not run.
    co_await engine::WaitUntil([this] { return checkReviewEnvCompleted; }, engine::PlayerLoopTiming::Update,
                               GetCancellationTokenOnDestroy());
    canClick = true;
    engine::Debug::Log("[Title] A tap starts the game");
    if (InGameBridgeManager* bridge = InGameBridgeManager::Instance()) bridge->ResetValue();
}

void TitleScreenObject::OnClickLogin() {
    if (!canClick) return;
    // Closed at once so that a second tap during the start voice does nothing. LoginAsync opens it
    // again on the failures it handles.
    canClick = false;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // The sequence begins only after the voice, so the back key must be blocked separately until
    // LoginAsync has a hold of its own.
    tapHold_ = std::make_unique<LoginFlag>();
    engine::Debug::Log("[Title] Start");
    BuildInAudioManager::Play(BuildInAudioManager::SE::START);
    // The sequence starts at the next Update of this component, not inside the voice's watcher.
    BuildInAudioManager::Play(BuildInAudioManager::VOICE::START_VOICE,
                              [requested = loginRequested_] { *requested = true; });
}

void TitleScreenObject::OnClickTitleMenu() {
    if (!canClick) return;
    engine::Debug::Log("[Title] The title menu opens");
    BuildInAudioManager::Play(BuildInAudioManager::SE::TAP);
    auto param = std::make_shared<TitleMenuPopupParam>();
    // The popup's parameter can outlive the title, so the callback carries a token and tests it
    // before touching this. This way in skips OnClickLogin, with its voice and tapHold_.
    param->LoginSuccessCallBack = [this, alive = GetCancellationTokenOnDestroy()] {
        if (!alive.IsCancellationRequested()) LoginAsync().Forget();
    };
    PopupManager::Instance()->OpenPopup(PopupCategory::TitleMenuPopup, param);
}

void TitleScreenObject::OnClickOutgameButton() {
    if (!canClick) return;
    canClick = false;
    GoToOutgameAfterFadeAsync().Forget();
}

engine::Task<void> TitleScreenObject::GoToOutgameAfterFadeAsync() {
    // Without a fade panel the scene changes straight away.
    if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
    GoToNextScene(NextScene::Outgame);
}

bool TitleScreenObject::BulkDLCheck() const {
    // Progress 0 gives false, and LoginAsync goes on to the next scene without the bulk download;
    // any other value, such as 1, gives true and the download is offered first.
    return Installed<ITitleNeighbours>::Get()->GetTutorialProgress() != 0;
}

// Runs one whole attempt, from the login to the scene change. Steps inside the try block either
// finish, return early with canClick set again, or throw to the handlers; the scene is chosen
// after the block, once all of them have succeeded.
engine::Task<void> TitleScreenObject::LoginAsync() {
    // Released on every exit, exceptions included; it takes over the tap's hold.
    LoginFlag flag;
    tapHold_.reset();
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    ITitleNeighbours& neighbours = *Installed<ITitleNeighbours>::Get();
    neighbours.ClearCalledHomeApi();
    // Needed for the start from the title menu as well, where no tap has cleared it.
    canClick = false;
    std::optional<InterruptionType> answer;
    const int criticalBefore = criticalCount_;
    ServerAccessManager* facade = ServerAccessManager::Instance();
    try {
        std::pair<bool, bool> login{false, false};
        try {
            login = co_await facade->LoginAsync();
        } catch (const engine::OperationCanceledException&) {
            // Cancellation goes through both levels of handlers unwrapped, so a destroyed title
            // opens no failure popup.
            throw;
        } catch (...) {
            // Wrapping gives the error a start-up code, which the outer handler logs and passes to
            // the failure popup.
            throw InitializationFailedException::OnLoginFailed(std::current_exception());
        }
        // The first value tells whether the login succeeded; the second, read further down,
        // whether the opening movie has to be played.
        if (!login.first) {
            canClick = true;
            throw InitializationFailedException::OnLoginFailed();
        }
        engine::Debug::Log("[Title] Logged in");
        PlayerDataManager& cache = *PlayerDataManager::Instance();
        // Set after the login because the id comes from the player record; without a record or an
        // id the key is an empty string.
        engine::Installed<engine::ICrashReporter>::Get()->SetCustomKey(
            "userId", cache.PlayerData ? cache.PlayerData->userID.value_or("") : std::string());

        if (!cache.IsTermsOfServiceAgree()) {
            PopupControllerBase* terms = co_await PopupManager::Instance()->OpenPopupAsync(
                PopupCategory::TermsOfServicePopup, std::make_shared<TermsOfServicePopupParam>(), token);
            // The back key is free while the terms wait for an answer and is blocked again only
            // after agreement. If the popup did not open, or its result has another type, the cast
            // below gives null and counts as no agreement.
            flag.Set(false);
            std::shared_ptr<IResultPopup> result;
            if (terms) result = co_await terms->WaitUntilClosePopup(token);
            auto agreed = std::dynamic_pointer_cast<TermsOfServicePopup::Result>(result);
            // A refusal's message reloads the title; a forced close (the hub's return after a failed
            // agreement) leaves this title to be tapped again, the terms asked again.
            if (!agreed || !agreed->IsAgree) {
                canClick = true;
                co_return;
            }
            flag.Set(true);
        }

        co_await neighbours.SkipTutorialIfNeeded();
        if (neighbours.GetTutorialProgress() != 0) {
            flag.Set(false);
            // An empty answer means nothing was pending or the offer gave no result, and None
            // means no request was sent; both let the sequence go on. Abort and ReStart did reach
            // the request, so its success is tested next.
            answer = co_await ConfirmQuestRestartAsync(token);
            flag.Set(true);
            // A failed QuestRestart wrote no restart record and the hub shows the failure: the
            // title stays usable.
            if (answer && *answer != InterruptionType::None && !facade->IsSuccess()) {
                canClick = true;
                co_return;
            }
        }

        if (login.second) {
            // Awaited, so the title music has been stopped before StartOpeningMovieAsync starts
            // the movie's own.
            co_await BuildInAudioManager::Stop(BuildInAudioManager::BGM::TITLE, kMovieMusicStopSeconds);
            flag.Set(false);
            co_await StartOpeningMovieAsync({});
            flag.Set(true);
            // Reported only once the playback has returned. If the report fails, the attempt ends
            // here, before the overlay opens, and the title can be tapped again.
            co_await facade->SetMovieWatchedAsync(KorvoFunctionApp::MovieFlagType::Opening);
            if (!facade->IsSuccess()) {
                canClick = true;
                co_return;
            }
        }

        co_await OpenOverlayAndInitializeCoreAsync(token);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const InitializationFailedException& error) {
        canClick = true;
        // The closing is not awaited, so the failure popup below does not wait for the overlay to
        // go.
        if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(true).Forget();
        engine::Debug::LogWarning(std::string("[Title] Start-up failed with code ") +
                                  std::to_string(error.InitializationFailedType()));
        // A failure the hub presented shows nothing more.
        if (criticalCount_ == criticalBefore)
            PopupManager::Instance()->OpenPopup(
                PopupCategory::ApplicationInitializeFailedPopup,
                std::make_shared<ApplicationInitializeFailedPopupParam>(error.InitializationFailedType()));
        co_return;
    } catch (const std::exception& error) {
        // Errors without a start-up code, for example from opening a popup or the overlay, end
        // here with a warning and a usable title, but no failure popup from this handler.
        engine::Debug::LogWarning(std::string("[Title] Start-up stopped: ") + error.what());
        if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(true).Forget();
        canClick = true;
        co_return;
    }

    if (!BulkDLCheck()) {
        // No download follows on this path, so the gauge is filled here.
        SetProgress(LoadingSceneManager::Instance(), 1.0f);
        // An empty optional never equals ReStart, so a player who was offered nothing goes on to
        // the out-game scene.
        if (answer == InterruptionType::ReStart) {
            // Released first because RestartPendingQuest may open a popup that waits for the user.
            flag.Set(false);
            co_await RestartPendingQuest();
        } else {
            co_await GoToNextSceneOutGame();
        }
        co_return;
    }
    // The download asks for confirmation, so the back key is free until it returns.
    flag.Set(false);
    const BulkDouwnloadStatus status = co_await LoadingSceneManager::Instance()->TryBulkDownloadWithConfirm();
    // Blocked again for the scene change. A status other than Canceled or Success matches no
    // branch below and simply ends the sequence.
    flag.Set(true);
    // A failed download's popup returns to the title; a restart needs every asset downloaded.
    if (status == BulkDouwnloadStatus::Canceled) {
        co_await SceneLoader::Instance()->GoToTitleSceneAsync(true, false);
    } else if (status == BulkDouwnloadStatus::Success && answer == InterruptionType::ReStart) {
        flag.Set(false);
        co_await RestartPendingQuest();
    } else if (status == BulkDouwnloadStatus::Success) {
        co_await GoToNextSceneOutGame();
    }
}

engine::Task<void> TitleScreenObject::OpenOverlayAndInitializeCoreAsync(engine::CancellationToken token) {
    // The master data loads while the overlay opens: its fade-out alone takes 40 frames.
    engine::Task<std::exception_ptr> masterData = LoadMasterDataAsync();
    // A catch block cannot contain co_await, so the error is stored and the wait for the load
    // happens after the handler.
    std::exception_ptr openFailure;
    try {
        co_await LoadingSceneManager::Instance()->Open();
    } catch (...) {
        openFailure = std::current_exception();
    }
    // The load's own result is dropped in this case; the overlay's failure is the one reported.
    if (openFailure) {
        // The sequence ends once this attempt's load has: the next one starts a load of its own.
        co_await masterData;
        std::rethrow_exception(openFailure);
    }
    // The task is moved into the next step and must not be awaited here afterwards.
    co_await InitializeCoreAsync(std::move(masterData), token);
}

engine::Task<std::exception_ptr> TitleScreenObject::LoadMasterDataAsync() {
    // Success is a null pointer and failure a returned exception, which
    // OpenOverlayAndInitializeCoreAsync or InitializeCoreAsync receives when it awaits the task.
    // Only cancellation is thrown.
    try {
        co_await MasterDataManager::Instance()->InitializeAsync();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        co_return std::make_exception_ptr(
            InitializationFailedException::OnMasterDataFailed(std::current_exception()));
    }
    co_return nullptr;
}

engine::Task<std::exception_ptr> TitleScreenObject::InitializeAssetCrateAsync(
    engine::CancellationToken token) {
    try {
        std::optional<std::string> version;
        // Reads the master data, so this must not start before that load has succeeded. Without a
        // version row the optional stays empty and is passed on as such.
        if (const auto* row = MasterDataManager::Instance()->GetAssetVersion()) version = row->version;
        const bool initialised = co_await AssetCrateManager::Instance()->TryInitializeAsync(version, token);
        if (initialised) co_return nullptr;
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        co_return std::make_exception_ptr(
            InitializationFailedException::OnAssetCrateFailed(std::current_exception()));
    }
    // Reached when the initialisation returned false without throwing. It becomes the same kind of
    // failure as an exception, only without a cause inside.
    co_return std::make_exception_ptr(InitializationFailedException::OnAssetCrateFailed());
}

engine::Task<void> TitleScreenObject::InitializeCoreAsync(engine::Task<std::exception_ptr> masterData,
                                                          engine::CancellationToken token) {
    LoadingSceneManager* overlay = LoadingSceneManager::Instance();
    if (overlay) overlay->ShowInitializePhaseText();
    // DummyProgress names the target while a step runs and SetProgress fixes it when the step is
    // done: 0.5 after the master data, 0.625 after the audio, 0.75 after a step without work, 0.8
    // after the asset crate and the device services.
    DummyProgress(overlay, 0.5f);
    const std::exception_ptr masterDataFailure = co_await masterData;
    if (masterDataFailure) std::rethrow_exception(masterDataFailure);
    // The asset crate initialises on the master data's asset version during the gauge's next steps.
    engine::Task<std::exception_ptr> assetCrate = InitializeAssetCrateAsync(token);
    SetProgress(overlay, 0.5f);
    // Giving up one frame between steps lets the gauge be drawn and the asset crate's load
    // advance.
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, token);

    DummyProgress(overlay, 0.625f);
    KorvoAudioDefinition::AudioManager::Instance()->Initialize();
    SetProgress(overlay, 0.625f);
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, token);

    // This step does no work itself; its frame goes to the load still running.
    DummyProgress(overlay, 0.75f);
    SetProgress(overlay, 0.75f);
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, token);

    DummyProgress(overlay, 0.8f);
    // A crate failure from several frames earlier surfaces only here, after the audio has been
    // initialised.
    const std::exception_ptr assetCrateFailure = co_await assetCrate;
    if (assetCrateFailure) std::rethrow_exception(assetCrateFailure);

    // Turns whatever a service's start throws directly into a start-up failure with its own code.
    // It has returned by the time a forgotten task continues, so later failures of that task do
    // not pass through it.
    const auto guarded = [](auto start) {
        try {
            start();
        } catch (...) {
            throw InitializationFailedException::OnOtherFailed(std::current_exception());
        }
    };
    guarded([] {
        // A missing manager is skipped and does not count as a failure; the same holds for the two
        // services below.
        if (AdsManager* ads = AdsManager::Instance()) ads->InitializeAsync().Forget();
    });
    guarded([] {
        if (NotificationManager* notifications = NotificationManager::Instance()) notifications->Initialize();
    });
    guarded([] {
        if (PushMessagingManager* push = PushMessagingManager::Instance()) push->InitializeAsync().Forget();
    });
    engine::Debug::Log("[Title] The core is initialised");
    SetProgress(overlay, 0.8f);
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, token);
}

engine::Task<std::optional<TitleScreenObject::InterruptionType>> TitleScreenObject::ConfirmQuestRestartAsync(
    engine::CancellationToken token) {
    const auto pending = PlayerDataManager::Instance()->PendingData();
    // A continueType of 0 is treated like no pending quest: no popup, no request.
    if (!pending || pending->continueType == 0) co_return std::nullopt;
    auto param = std::make_shared<InterruptionConfirmPopupParam>(pending);
    // Captures by reference are sound because every call is awaited inside this coroutine, whose
    // frame holds both the lambda and what it refers to.
    const auto ask = [&]() -> engine::Task<std::shared_ptr<IResultPopup>> {
        PopupControllerBase* popup = co_await PopupManager::Instance()->OpenPopupAsync(
            PopupCategory::InterruptionConfirmPopup, param, token);
        if (!popup) co_return nullptr;
        co_return co_await popup->WaitUntilClosePopup(token);
    };
    // Only type 1 lets the player choose. Types 2 and 3 keep Abort, send End to the server and
    // then show the same popup as a notice, whose result is ignored.
    InterruptionType answer = InterruptionType::Abort;
    if (pending->continueType == 1) {
        const std::shared_ptr<IResultPopup> result = co_await ask();
        // Without a result nothing is sent, and LoginAsync goes on as if no quest were pending.
        if (!result) co_return std::nullopt;
        auto typed = std::dynamic_pointer_cast<InterruptionConfirmPopupResult>(result);
        if (!typed) co_return std::nullopt;
        answer = typed->ResultType;
    }
    if (answer == InterruptionType::None) co_return answer;
    KorvoFunctionApp::API::QuestRestart endpoint;
    // ReStart maps to Restart and every other answer that gets this far to End.
    const KorvoFunctionApp::API::QuestRestartRequestParameter request(
        pending->questId, answer == InterruptionType::ReStart ? KorvoFunctionApp::RestartType::Restart
                                                              : KorvoFunctionApp::RestartType::End);
    const bool sent = co_await ServerAccessManager::Instance()->RequestAsync(endpoint, request);
    // The answer is returned even though the request failed; LoginAsync finds the failure through
    // the facade's IsSuccess and stops there.
    if (!sent) co_return answer;
    if (pending->continueType == 2 || pending->continueType == 3) co_await ask();
    co_return answer;
}

engine::Task<void> TitleScreenObject::StartOpeningMovieAsync(engine::CancellationToken token) {
    PopupControllerBase* popup = co_await PopupManager::Instance()->OpenPopupAsync(
        PopupCategory::OpeningMoviePopup, std::make_shared<OutGamePopupParamBase>(), token);
    BuildInAudioManager::Play(BuildInAudioManager::BGM::OPENNING, 1.0f);
    // If the popup is null or of another type the cast gives null, the playback is skipped and the
    // sequence continues.
    if (auto* movie = dynamic_cast<OpeningMoviePopup*>(popup)) co_await movie->StartAnimationAsync(token);
}

engine::Task<void> TitleScreenObject::RestartPendingQuest() {
    const auto pending = PlayerDataManager::Instance()->PendingData();
    // The pending data is tested first because its questId is needed for the call. Missing data
    // and a refused preparation lead to the same failure popup.
    const bool prepared = pending && Installed<ITitleNeighbours>::Get()->PrepareSoloRestart(
                                         pending->questId, engine::Random::Range(INT_MIN, INT_MAX));
    if (prepared) {
        // GoToNextScene leaves the pending and restart data in the cache, unlike
        // GoToNextSceneOutGame, which clears both.
        GoToNextScene(NextScene::Ingame);
        co_return;
    }
    engine::Debug::LogWarning("[Title] The pending quest cannot be restarted: to the home");
    PopupControllerBase* popup = co_await PopupManager::Instance()->OpenPopupAsync(
        PopupCategory::InformationPopup,
        std::make_shared<InformationPopupParam>(
            GameTextStringExtensions::GetOutGameLocalizedString("KEY_QUEST_RESTART_FAILED_TITLE"),
            GameTextStringExtensions::GetOutGameLocalizedString("KEY_QUEST_RESTART_FAILED_MESSAGE")));
    // If the popup did not open there is nothing to wait for, and the out-game scene follows at
    // once.
    if (popup) co_await popup->WaitUntilClosePopup();
    co_await GoToNextSceneOutGame();
}

engine::Task<void> TitleScreenObject::GoToNextSceneOutGame() {
    // Not awaited, so the music fades while the scene change is already under way.
    BuildInAudioManager::Stop(BuildInAudioManager::BGM::TITLE, kTitleMusicStopSeconds).Forget();
    const bool tutorialStarted =
        co_await Installed<ITitleNeighbours>::Get()->StartFirstQuestTutorialIfNeeded();
    // A started tutorial quest takes the place of the out-game scene, and the pending and restart
    // data stay untouched.
    if (tutorialStarted) co_return;
    SceneLoader::Instance()->GoToOutgameScene();
    // Cleared on the way to the out-game scene so that the interrupted run does not linger in the
    // cache.
    PlayerDataManager::Instance()->SetPendingData(nullptr);
    PlayerDataManager::Instance()->SetRestartData(nullptr);
}

void TitleScreenObject::GoToNextScene(NextScene next) {
    BuildInAudioManager::Stop(BuildInAudioManager::BGM::TITLE, kTitleMusicStopSeconds).Forget();
    // Any value other than Outgame leads to the in-game scene.
    if (next == NextScene::Outgame) {
        SceneLoader::Instance()->GoToOutgameScene();
    } else {
        SceneLoader::Instance()->GoToIngameScene(true);
    }
}
