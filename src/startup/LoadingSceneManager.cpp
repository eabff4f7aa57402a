/*
 * Covers a scene change with a separately loaded overlay scene and passes progress on to the gauge
 * found in it. Open fades out, loads the scene, picks up its gauge and camera and fades in; Close
 * lets go of both behind a second fade and unloads the scene. The opened flag admits one Open
 * until Close or a failure clears it, and both paths go through ResetClosed when something throws.
 */
#include "startup/LoadingSceneManager.h"

#include <exception>

#include "core/errors/StandardErrors.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/loading/LoadingGauge.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/SceneLoader.h"

namespace {

engine::Task<void> FadeOutIfPresent() {
    if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
}

void FadeInIfPresent() {
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeIn();
}

SceneLoader& Loader() {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader)
        throw InvalidOperationException("The loading overlay needs a SceneLoader in the loaded scenes");
    return *loader;
}

}  // namespace

engine::Task<void> LoadingSceneManager::Open() {
    if (opened) co_return;
    // Set before the first suspension, so a second Open during the load returns at once instead of
    // loading the overlay twice. That second caller does not wait for the overlay to be ready.
    opened = true;
    try {
        co_await OpenCoreAsync();
    } catch (...) {
        // Without this reset a failed Open would leave the flag set, and each later Open would
        // return without showing anything.
        ResetClosed();
        throw;
    }
}

engine::Task<void> LoadingSceneManager::OpenCoreAsync() {
    co_await FadeOutIfPresent();
    engine::Scene* scene = co_await Loader().LoadAddSceneAsync(
        SceneLoader::SceneName::Loading, AssetCrateReleaseLabel::GameMain, GetCancellationTokenOnDestroy());
    const std::vector<engine::GameObject*> roots = scene->GetRootGameObjects();
    for (engine::GameObject* root : roots) {
        if (LoadingGauge* gauge = root->GetComponentInChildren<LoadingGauge>()) {
            loadingGauge = gauge;
            break;
        }
    }
    for (engine::GameObject* root : roots) {
        if (engine::Camera* camera = root->GetComponentInChildren<engine::Camera>()) {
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
    // The camera belongs to the overlay scene, so popups must let go of it before that scene is
    // unloaded.
    if (PopupManager* popups = PopupManager::Instance()) popups->SetCamera(nullptr);
    co_await FadeOutIfPresent();
    // Cleared behind the fade and before the unload suspends, so progress calls made meanwhile
    // find no gauge and do nothing.
    loadingGauge = nullptr;
    opened = false;
    co_await Loader().UnLoadAddSceneAsync(SceneLoader::SceneName::Loading);
    // With fadeIn false the screen is left faded out, and the caller has to bring it back.
    if (fadeIn) FadeInIfPresent();
}

// After a failure: no gauge, not opened, and the overlay's scene on its way out.
void LoadingSceneManager::ResetClosed() {
    loadingGauge = nullptr;
    opened = false;
    // The scene may not exist if the load failed, or may already be unloading if Close failed;
    // neither case starts an unload here.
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

void LoadingSceneManager::SetProgress(std::int64_t totalBytes, std::int64_t downloadedBytes) {
    // The argument order flips here: a call with total 200 and downloaded 50 reaches the gauge as
    // (50, 200).
    if (LoadingGauge* gauge = loadingGauge.Get()) gauge->SetProgress(downloadedBytes, totalBytes);
}

void LoadingSceneManager::StartDummyProgress(float targetProgress, float progressPerSec) {
    if (LoadingGauge* gauge = loadingGauge.Get())
        gauge->StartDummyProgress(targetProgress, progressPerSec, gauge->GetCancellationTokenOnDestroy())
            .Forget();
}
