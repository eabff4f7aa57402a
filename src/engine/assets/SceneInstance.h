#pragma once
// A scene loaded from a scene template. The scene is looked up by its handle, so a scene that has
// been unloaded reads as none.
#include <string>

#include "engine/scene/SceneManager.h"

namespace engine {

enum class LoadSceneMode {
    Single,    // every other scene but the root scene is unloaded first
    Additive,  // beside the scenes already loaded
};

struct SceneInstance {
    int handle = 0;
    std::string name;

    // The scene while it is loaded, else nullptr.
    Scene* scene() const { return handle ? SceneManager::GetSceneByHandle(handle) : nullptr; }
};

}  // namespace engine
