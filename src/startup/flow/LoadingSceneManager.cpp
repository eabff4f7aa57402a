/*
 * Runs the loading overlay and the bulk download that reports through it. Open and Close bracket
 * the overlay scene with fades, and between them the progress methods drive the gauge found in
 * that scene, doing nothing when there is none. TryBulkDownloadWithConfirm updates the catalogs,
 * measures the download, asks the user and downloads, giving the gauge a new range for each phase.
 * It does not open the overlay itself, and without one it still runs, only with no gauge to move.
 */
#include "startup/flow/LoadingSceneManager.h"

#include <algorithm>
#include <exception>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesDownloadProgressHandler.h"
#include "core/errors/StandardErrors.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/loading/LoadingGauge.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/flow/SceneLoader.h"

namespace {

engine::Task<void> FadeOutIfPresent() {
    if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
}

void FadeInIfPresent() {
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeIn();
}

// The gauge's byte progress on the download progress hub for as long as it lives.
class ProgressSubscription {
  public:
    // The listener captures the manager by reference, so a subscription must not outlive it.
    explicit ProgressSubscription(LoadingSceneManager& manager)
        : listener_(std::make_shared<const FetchablesDownloadProgressHandler::HandleProgress>(
              [&manager](std::int64_t total, std::int64_t downloaded) {
                  manager.SetProgress(total, downloaded);
              })) {
        // RaiseEvent adds the listener; the same pointer is kept in listener_ so that the
        // destructor can remove exactly this one.
        FetchablesDownloadProgressHandler::RaiseEvent(listener_);
    }
    ~ProgressSubscription() { FetchablesDownloadProgressHandler::RemoveEvent(listener_); }
    // A copy would remove the shared listener when it is destroyed, cutting off the original while
    // it still lives.
    ProgressSubscription(const ProgressSubscription&) = delete;
    ProgressSubscription& operator=(const ProgressSubscription&) = delete;

  private:
    FetchablesDownloadProgressHandler::Listener listener_;
};

SceneLoader& Loader() {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader)
        throw InvalidOperationException("The loading overlay needs a SceneLoader in the loaded scenes");
    return *loader;
}

}  // namespace

void LoadingSceneManager::Awake() {
    // Installs the overlay only when CheckInstance accepts this object, so one that is turned down
    // does not install itself.
    if (CheckInstance()) overlayInstallation_.Install(*this);
}

engine::Task<void> LoadingSceneManager::Open() {
    if (opened) co_return;
    // Raised before the first await to turn away a second Open while the first is still loading;
    // that caller returns before the overlay is up.
    opened = true;
    try {
        co_await OpenCoreAsync();
    } catch (...) {
        // Clears the flag before the exception goes on, so the caller can try to open again.
        ResetClosed();
        throw;
    }
}

engine::Task<void> LoadingSceneManager::OpenCoreAsync() {
    co_await FadeOutIfPresent();
    engine::Scene* scene = co_await Loader().LoadAddSceneAsync(
        SceneLoader::SceneName::Loading, AssetCrateReleaseLabel::GameMain, GetCancellationTokenOnDestroy());
    const std::vector<engine::GameObject*> roots = scene->GetRootGameObjects();
    // The first root with a gauge wins. If none has one, the overlay still opens and the progress
    // calls have no effect.
    for (engine::GameObject* root : roots) {
        if (LoadingGauge* gauge = root->GetComponentInChildren<LoadingGauge>()) {
            loadingGauge = gauge;
            break;
        }
    }
    for (engine::GameObject* root : roots) {
        if (engine::Camera* camera = root->GetComponentInChildren<engine::Camera>()) {
            // Popups use the overlay's camera from here until Close sets it back to null.
            if (PopupManager* popups = PopupManager::Instance()) popups->SetCamera(camera);
            break;
        }
    }
    FadeInIfPresent();
}

engine::Task<void> LoadingSceneManager::Close(bool fadeIn) {
    if (!opened) co_return;
    try {
        co_await CloseCoreAsync(fadeIn);
    } catch (...) {
        ResetClosed();
        throw;
    }
}

engine::Task<void> LoadingSceneManager::CloseCoreAsync(bool fadeIn) {
    // Comes first because the camera goes away with the overlay scene unloaded below.
    if (PopupManager* popups = PopupManager::Instance()) popups->SetCamera(nullptr);
    co_await FadeOutIfPresent();
    // The gauge is dropped before the unload suspends, so progress arriving meanwhile does not
    // touch a scene on its way out.
    loadingGauge = nullptr;
    opened = false;
    co_await Loader().UnLoadAddSceneAsync(SceneLoader::SceneName::Loading);
    if (fadeIn) FadeInIfPresent();
}

// After a failure: no gauge, not opened, and the overlay's scene on its way out.
void LoadingSceneManager::ResetClosed() {
    loadingGauge = nullptr;
    opened = false;
    // Covers each stage of failure: no scene found means nothing to unload, and a scene already
    // unloading is not unloaded again.
    if (engine::Scene* scene =
            engine::SceneManager::GetSceneByName(SceneNameOf(SceneLoader::SceneName::Loading));
        scene && !scene->isUnloading())
        engine::SceneManager::UnloadScene(scene);
}

void LoadingSceneManager::ShowInitializePhaseText() {
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->ShowInitializePhaseText();
}

void LoadingSceneManager::ShowProgressText() {
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->ShowProgressText();
}

void LoadingSceneManager::SetProgress(float progress) {
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->SetProgress(progress);
}

float LoadingSceneManager::GetProgress() const {
    const LoadingGauge* gauge = loadingGauge.Get();
    // Turns the gauge's position back into a share of its current range. With a range of 0.2 to
    // 1.0 and a position of 0.6 the result is (0.6 - 0.2) / 0.8 = 0.5. An empty or reversed range
    // gives 0, which also avoids dividing by zero.
    if (!gauge || gauge->maxRange <= gauge->minRange) return 0.0f;
    return std::clamp((gauge->GetProgress() - gauge->minRange) / (gauge->maxRange - gauge->minRange), 0.0f,
                      1.0f);
}

void LoadingSceneManager::SetProgress(std::int64_t totalBytes, std::int64_t downloadedBytes) {
    // The total comes first here and second in the gauge: total 400 with downloaded 100 is passed
    // on as (100, 400).
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->SetProgress(downloadedBytes, totalBytes);
}

void LoadingSceneManager::StartDummyProgress(float targetProgress, float progressPerSec) {
    // Uses the gauge's own token, so the detached animation is tied to the gauge's life and not to
    // this manager's.
    if (LoadingGauge* gauge = loadingGauge.Get())
        gauge->StartDummyProgress(targetProgress, progressPerSec, gauge->GetCancellationTokenOnDestroy())
            .Forget();
}

engine::Task<BulkDouwnloadStatus> LoadingSceneManager::TryBulkDownloadWithConfirm() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets)
        throw InvalidOperationException("The bulk download needs an AssetCrateManager in the loaded scenes");
    ShowInitializePhaseText();
    // The range starts at the gauge's present position, so the catalog update carries on from
    // there and the bar does not fall back.
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->SetRange(gauge->GetProgress(), 1.0f);
    co_await assets->UpdateCatalogsAsync([this](float progress) { SetProgress(progress); }, token);
    std::vector<std::string> keys{std::string(AssetCrateManager::kBulkDownloadKey)};
    const AssetCrateDownloadAssetsInfo plan = co_await assets->GetDownloadAssetsInfoAsync(std::move(keys));
    SetProgress(1.0f);
    // With nothing to download the user is not asked, and no PopupManager is needed.
    if (plan.TotalDownloadSize < 1) co_return BulkDouwnloadStatus::Success;

    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        throw InvalidOperationException("The bulk download needs a PopupManager in the loaded scenes");
    PopupControllerBase* opened = co_await popups->OpenPopupAsync(
        PopupDefinition::PopupCategory::BulkDownloadPopup,
        std::make_shared<BulkDownloadPopupParam>(plan.TotalDownloadSize), token);
    bool accepted = false;
    // If no popup could be opened, accepted stays false and the download counts as canceled.
    if (opened) {
        // Taken before the wait for the answer, because the popup object may be gone afterwards
        // and the raw pointer could not tell.
        const engine::ObjectRef<PopupControllerBase> popup(opened);
        const std::shared_ptr<IResultPopup> result = co_await opened->WaitUntilClosePopup(token);
        // The answer can arrive while the popup still exists, so this waits for the object itself
        // to go before the gauge moves on.
        co_await engine::WaitUntil([popup] { return !popup; }, token);
        // A missing result, or one of another type, makes the cast null and is treated as a
        // refusal.
        const auto* answer = dynamic_cast<const BulkDownloadPopup::Result*>(result.get());
        accepted = answer && answer->IsOk;
    }
    if (!accepted) co_return BulkDouwnloadStatus::Canceled;

    ShowProgressText();
    // The download fills the gauge only up to 0.95, leaving the last twentieth for what the caller
    // does afterwards.
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->SetRange(0.0f, 0.95f);
    bool failed = false;
    {
        // The inner block ends the subscription before the range changes below, so byte progress
        // cannot be drawn into the last stretch.
        ProgressSubscription subscription(*this);
        try {
            co_await assets->TryDownloadAsync(plan, token);
        } catch (...) {
            // Whatever the download throws becomes the Failed status. Exceptions from the earlier
            // steps, such as the catalog update, still reach the caller.
            failed = true;
        }
    }
    if (failed) co_return BulkDouwnloadStatus::Failed;
    // No progress is set in this last range here; a caller's SetProgress(1.0f) can then complete
    // the bar.
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->SetRange(0.95f, 1.0f);
    co_return BulkDouwnloadStatus::Success;
}
