#pragma once
// What the in-game scene and the scene flow above the battle ask of each other.
//
// IIngameSceneServices: the loading overlay, the content download on it and the scene changes,
// installed by the scene loader (Installed<IIngameSceneServices>); without one (tests, developer
// scenes) the quest's start skips the overlay and the quest's end changes no scene.
//
// IIngameSceneExit: what leaving the in-game scene awaits first; the in-game manager implements it
// and is found in the holder's IngameManager slot.
#include "assets/BulkDouwnloadStatus.h"
#include "engine/task/Task.h"

class IIngameSceneServices {
  public:
    virtual ~IIngameSceneServices() = default;
    virtual engine::Task<void> OpenLoadingAsync() = 0;
    virtual engine::Task<void> CloseLoadingAsync(bool fadeIn) = 0;
    virtual void SetLoadingProgress(float progress) = 0;
    // The bulk download with the user's confirmation on the open overlay: Failed after the
    // download's critical error, Canceled when the user declined.
    virtual engine::Task<BulkDouwnloadStatus> TryBulkDownloadWithConfirm() = 0;
    virtual void GoToIngameScene(bool forceLoad) = 0;
    virtual void GoToOutgameScene() = 0;
    // noAnimation: the title opens on its animation's last frame.
    virtual engine::Task<void> GoToTitleSceneAsync(bool forceLoad, bool noAnimation) = 0;
};

class IIngameSceneExit {
  public:
    virtual ~IIngameSceneExit() = default;
    // Stops what must not run while the scene goes: awaited before the scene is unloaded.
    virtual engine::Task<void> PreFinalizeAsync() = 0;
};
