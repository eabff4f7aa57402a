/*
 * One-way: it only ever switches the root camera off.
 */
#include "startup/flow/SceneLoaderChildCamera.h"

#include "startup/flow/SceneLoader.h"

void SceneLoaderChildCamera::Awake() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->SetActiveGameMainCamera(false);
}
