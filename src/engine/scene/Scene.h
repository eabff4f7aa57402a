#pragma once
// A loaded scene: a named owner of game objects (roots in order). Scenes are made and freed only
// by SceneManager; a Scene* is valid until its unload is carried out (GetSceneByHandle tells).
#include <string>
#include <vector>

#include "engine/object/ObjectHost.h"

namespace engine {

class GameObject;

class Scene final : public ObjectHost {
  public:
    ~Scene() override;

    const std::string& name() const { return name_; }
    // Unique for the life of the process.
    int handle() const { return handle_; }
    // True from the end of its build until its unload begins.
    bool isLoaded() const { return loaded_; }
    // The root scene is never unloaded.
    bool isRoot() const { return root_; }
    // Unload requested, carried out at the end of the frame.
    bool isUnloading() const { return unloading_; }

    std::vector<GameObject*> GetRootGameObjects() const { return roots(); }

    Scene* AsScene() override { return this; }
    std::string DisplayName() const override { return "scene '" + name_ + "'"; }

  private:
    friend class SceneManager;
    Scene(std::string name, int handle, bool root);

    std::string name_;
    int handle_;
    bool root_;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace engine
