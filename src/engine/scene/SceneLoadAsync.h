#pragma once
// Awaitable additive loads and unloads of the scenes registered by name, resumed at the per-frame
// point Update. Main thread only.
#include <stdexcept>
#include <string>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

class Scene;

// A scene that cannot be loaded or unloaded by name.
class SceneLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds the scene with its registered builder at the next pass of Update and adds it beside the
// scenes already there; completes with the scene. Fails with SceneLoadError when no builder is
// registered, or with the builder's exception (nothing of the scene stays: it is unloaded at the
// end of the frame); a cancelled token ends the wait before the build.
Task<Scene*> LoadSceneAsync(std::string name, CancellationToken token = {});

// Unloads the first loaded scene of that name (not the root scene) and completes at the first
// pass of Update after the unload has been carried out. Fails with SceneLoadError when no such
// scene is loaded or it is the root scene.
Task<void> UnloadSceneAsync(std::string name);

}  // namespace engine
