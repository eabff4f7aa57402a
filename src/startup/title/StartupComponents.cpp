/*
 * Fills the component registry with the start-up components under the names templates use for
 * them. Each registration ties a name to a C++ type and, where a template can set references, ties
 * field names to member pointers. The registry given by the caller is the only thing changed.
 */
#include "startup/title/StartupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/flow/KorvoCriticalExceptionManager.h"
#include "startup/flow/LoadingSceneManager.h"
#include "startup/flow/SceneLoader.h"
#include "startup/flow/SceneLoaderChildCamera.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleScreenObject.h"

void RegisterStartupComponents(engine::ComponentRegistry& registry) {
    // The string is the name seen by templates and the member pointer is where the value goes.
    // Renaming the member breaks the build, but changing the string does not, so it must be kept
    // in step with the templates.
    registry.Register<SceneLoader>("SceneLoader", engine::ComponentFields<SceneLoader>().Field(
                                                      "cameraObject", &SceneLoader::cameraObject));
    // Registered without a field list, so no field of it is declared to templates here.
    registry.Register<LoadingSceneManager>("LoadingSceneManager");
    registry.Register<KorvoCriticalExceptionManager>("KorvoCriticalExceptionManager");
    registry.Register<SceneLoaderChildCamera>("SceneLoaderChildCamera");
    registry.Register<TitleScreenObject>("TitleScreenObject",
                                         engine::ComponentFields<TitleScreenObject>()
                                             .Field("userIdText", &TitleScreenObject::userIdText)
                                             .Field("titleMenuButton", &TitleScreenObject::titleMenuButton));
    registry.Register<TitleController>(
        "TitleController",
        engine::ComponentFields<TitleController>()
            .Field("titleAnimationPlayableDirector", &TitleController::titleAnimationPlayableDirector)
            .Field("titleUICanvasGroup", &TitleController::titleUICanvasGroup)
            .Field("titleCautionCanvasGroup", &TitleController::titleCautionCanvasGroup)
            .Field("titleScreenObject", &TitleController::titleScreenObject)
            .Field("titleAnimationParent", &TitleController::titleAnimationParent)
            .Field("versionText", &TitleController::versionText));
}
