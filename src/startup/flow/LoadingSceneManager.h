#pragma once
// The full-screen loading overlay: the scene "Loading" loaded beside the current scenes, with its
// progress gauge. Opening fades out, loads the scene, keeps its gauge, hands its camera to the
// popups (so popups opened meanwhile draw above it) and fades back in; closing takes the camera
// back, fades out, forgets the gauge and unloads the scene, then fades in on request. Scene
// changes report their progress to SetProgress(float).
//
// A failed fade or scene load leaves the overlay closed (opened cleared, no gauge, no scene), so
// the next Open starts afresh. Progress without a gauge is ignored. It is the screens'
// ILoadingOverlay while it lives. Main thread only; its coroutines are bound to it.
#include <cstdint>

#include "assets/BulkDouwnloadStatus.h"
#include "core/loading/ILoadingOverlay.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"

class LoadingGauge;

class LoadingSceneManager : public SingletonScenode<LoadingSceneManager>, public ILoadingOverlay {
  public:
    // Set from the start of an open until the close has faded out.
    bool opened = false;
    // The overlay's gauge; none while it is closed or opening.
    engine::ObjectRef<LoadingGauge> loadingGauge;

    // Completes at once when the overlay is open or opening.
    engine::Task<void> Open();
    // Completes at once when it is not open. With fadeIn false the screen stays faded out for
    // whoever changes the scene next.
    engine::Task<void> Close(bool fadeIn) override;

    void ShowInitializePhaseText();
    void ShowProgressText();
    // progress 0..1; nothing without a gauge.
    void SetProgress(float progress);
    // Where the gauge stands, 0..1 in SetProgress's terms; 0 without a gauge.
    float GetProgress() const;
    // Downloaded bytes of the total; nothing without a gauge.
    void SetProgress(std::int64_t totalBytes, std::int64_t downloadedBytes);
    // Starts the gauge's creep towards the target (ended by the gauge's destruction); nothing
    // without a gauge.
    void StartDummyProgress(float targetProgress, float progressPerSec);

    // The bulk download with confirmation: refreshes the catalogue (its progress on the gauge's rest),
    // plans "BulkDownload"; with something to fetch asks the user with the bulk-download popup and
    // downloads with the byte progress on the gauge's first 95 %. Success when nothing is to be
    // fetched or the download succeeded, Canceled when the user declined, Failed when the download
    // failed (its critical error is already published). A failed catalogue update or plan fails the
    // task. Its waits end with this manager.
    engine::Task<BulkDouwnloadStatus> TryBulkDownloadWithConfirm();

  protected:
    void Awake() override;

  private:
    engine::Task<void> OpenCoreAsync();
    engine::Task<void> CloseCoreAsync(bool fadeIn);
    void ResetClosed();

    engine::Installed<ILoadingOverlay>::Installation overlayInstallation_;
};
