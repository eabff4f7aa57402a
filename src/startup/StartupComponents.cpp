/*
 * Makes the start-up components known to the registry, each under a string name and, where it has
 * any, with the fields that can be filled by name. The strings are separate from the C++
 * identifiers: renaming a class or member leaves its registered name as it was until the string is
 * changed too.
 */
#include "startup/StartupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "startup/KorvoCriticalExceptionManager.h"
#include "startup/LoadingSceneManager.h"
#include "startup/OutgamePlaceholder.h"
#include "startup/SceneLoader.h"
#include "startup/SceneLoaderChildCamera.h"
#include "startup/TitleController.h"
#include "startup/TitleScreenObject.h"

void RegisterStartupComponents(engine::ComponentRegistry& registry) {
    // Fields are given as member pointers, so each listed member must stay accessible to this
    // function.
    registry.Register<SceneLoader>("SceneLoader", engine::ComponentFields<SceneLoader>().Field(
                                                      "cameraObject", &SceneLoader::cameraObject));
    // Registered without fields: the manager looks up its gauge in the overlay scene each time it
    // opens.
    registry.Register<LoadingSceneManager>("LoadingSceneManager");
    registry.Register<KorvoCriticalExceptionManager>("KorvoCriticalExceptionManager");
    registry.Register<SceneLoaderChildCamera>("SceneLoaderChildCamera");
    registry.Register<TitleScreenObject>("TitleScreenObject",
                                         engine::ComponentFields<TitleScreenObject>()
                                             .Field("userIdText", &TitleScreenObject::userIdText)
                                             .Field("titleMenuButton", &TitleScreenObject::titleMenuButton));
    // This userIdText has the same field name as the one of TitleScreenObject, but each entry
    // binds the member of its own class, so the two do not clash.
    registry.Register<OutgamePlaceholder>(
        "OutgamePlaceholder",
        engine::ComponentFields<OutgamePlaceholder>().Field("userIdText", &OutgamePlaceholder::userIdText));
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
