#pragma once
// What the in-game scene and the scene flow above the battle ask of each other.
//
// IIngameSceneServices: the loading overlay and the scene changes, installed by the scene loader
// (Installed<IIngameSceneServices>); without one (tests, developer scenes) the quest's start
// skips the overlay and the quest's end changes no scene.
//
// IIngameSceneExit: what leaving the in-game scene awaits first; the in-game manager implements it
// and is found in the holder's IngameManager slot.
#include "engine/task/Task.h"

class IIngameSceneServices {
  public:
    virtual ~IIngameSceneServices() = default;
    virtual engine::Task<void> OpenLoadingAsync() = 0;
    virtual engine::Task<void> CloseLoadingAsync(bool fadeIn) = 0;
    virtual void SetLoadingProgress(float progress) = 0;
    virtual void GoToIngameScene(bool forceLoad) = 0;
    virtual void GoToOutgameScene() = 0;
};

class IIngameSceneExit {
  public:
    virtual ~IIngameSceneExit() = default;
    // Stops what must not run while the scene goes: awaited before the scene is unloaded.
    virtual engine::Task<void> PreFinalizeAsync() = 0;
};
