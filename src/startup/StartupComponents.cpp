#include "startup/StartupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "startup/KorvoCriticalExceptionManager.h"
#include "startup/LoadingSceneManager.h"
#include "startup/SceneLoader.h"
#include "startup/SceneLoaderChildCamera.h"
#include "startup/TitleScreenObject.h"

void RegisterStartupComponents(engine::ComponentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader", engine::ComponentFields<SceneLoader>().Field(
                                                      "cameraObject", &SceneLoader::cameraObject));
    registry.Register<LoadingSceneManager>("LoadingSceneManager");
    registry.Register<KorvoCriticalExceptionManager>("KorvoCriticalExceptionManager");
    registry.Register<SceneLoaderChildCamera>("SceneLoaderChildCamera");
    registry.Register<TitleScreenObject>(
        "TitleScreenObject",
        engine::ComponentFields<TitleScreenObject>().Field("userIdText", &TitleScreenObject::userIdText));
}
