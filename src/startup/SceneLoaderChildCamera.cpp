/*
 * Switches the game-main camera off on waking, if a SceneLoader exists.
 */
#include "startup/SceneLoaderChildCamera.h"

#include "startup/SceneLoader.h"

void SceneLoaderChildCamera::Awake() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->SetActiveGameMainCamera(false);
}
