#pragma once
// Scenes by name. A scene is built by the builder registered under its name and loaded
// additively beside the scenes already there; objects created during the build go into it, and
// their Awake/OnEnable run together once the build is done. New objects go into the active
// scene. Unloading is deferred to the end of the frame, like destruction; the root scene is
// never unloaded. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

class SceneManager {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Replaces any builder already registered under the name.
    static void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    static bool HasSceneBuilder(std::string_view name);
    // The builder registered under the name; empty when none.
    static SceneBuilder GetSceneBuilder(std::string_view name);
    // The scene of this name is the root scene: never unloaded.
    static void SetRootScene(std::string name);
    static const std::string& rootSceneName();

    // Builds and adds the scene now (the same name may be loaded twice). The first scene
    // loaded becomes the active one. nullptr, with an error, when no builder is registered.
    static Scene* LoadScene(std::string_view name);
    // Builds and adds a scene of that name with `builder`, registering nothing.
    static Scene* LoadScene(std::string_view name, const SceneBuilder& builder);
    // Requests the unload of a loaded scene; at the end of the frame its objects are destroyed
    // (with their callbacks), the scene is removed, then `onUnloaded` runs. Refused (false,
    // with an error) for the root scene and for a scene that is not loaded. A second request
    // for the same scene adds its callback.
    static bool UnloadScene(Scene* scene, std::function<void()> onUnloaded = {});
    // The first loaded scene of that name not already unloading.
    static bool UnloadScene(std::string_view name, std::function<void()> onUnloaded = {});

    // nullptr only while no scene is loaded.
    static Scene* GetActiveScene();
    // False (with an error) for a scene that is not loaded or is unloading.
    static bool SetActiveScene(Scene* scene);
    // The first loaded scene of that name that is not unloading, or nullptr.
    static Scene* GetSceneByName(std::string_view name);
    // The scene with that handle while it is loaded, or nullptr.
    static Scene* GetSceneByHandle(int handle);
    // Loaded scenes (unloading ones included until they are gone), in load order.
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Moves a root object (with its children) into another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene* scene);

    // --- driven by the frame loop ---
    // Carries out the unloads requested so far (end of frame).
    static void ProcessPendingUnloads();
    // Destroys every scene now, the root scene included, with the objects' callbacks.
    static void DestroyAllScenes();
    // DestroyAllScenes, then forgets the builders and the root scene name.
    static void ResetForTests();
};

}  // namespace engine
