#include "startup/StartupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "startup/LoadingSceneManager.h"
#include "startup/SceneLoader.h"
#include "startup/SceneLoaderChildCamera.h"

void RegisterStartupComponents(engine::ComponentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader", engine::ComponentFields<SceneLoader>().Field(
                                                      "cameraObject", &SceneLoader::cameraObject));
    registry.Register<LoadingSceneManager>("LoadingSceneManager");
    registry.Register<SceneLoaderChildCamera>("SceneLoaderChildCamera");
}
