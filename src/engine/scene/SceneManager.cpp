/*
 * Keeps the scenes, their builders, the active scene and the queued unloads in one process-wide
 * state. Loading lists the scene, makes it the current object host, runs the builder and then sets
 * the host again. Unloading marks and queues the scene; ProcessPendingUnloads later destroys its
 * objects, frees it and runs the callbacks. The active scene and the current host are tracked
 * separately, because during a build new objects go into the scene being built, whichever scene is
 * active.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/DeferredActivation.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A scene waiting for its unload, with the callbacks of the requests made for it. Empty functions
// can be among them; RunCallback skips those.
struct PendingUnload {
    Scene* scene;
    std::vector<std::function<void()>> callbacks;
};

// `scenes` owns the scenes in load order. `active` and the queued unloads only point at them, so
// `active` must move on before its scene is erased.
struct SceneState {
    // std::less<> allows lookups by string_view without building a std::string.
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    std::string rootName;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::vector<PendingUnload> unloads;
    // Builds in progress; above 1 while a builder loads another scene.
    int buildDepth = 0;
    int nextHandle = 1;
};

SceneState& State() {
    // Allocated once and never deleted, so code that runs during static destruction can still use
    // it.
    static SceneState& state = *new SceneState;
    return state;
}

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

// Compares addresses without reading through the pointer, so it can be asked about a scene that is
// already gone.
bool IsListed(const Scene* scene) {
    const SceneState& state = State();
    return std::any_of(state.scenes.begin(), state.scenes.end(),
                       [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

void SetActive(Scene* scene) {
    SceneState& state = State();
    state.active = scene;
    // While a scene is being built its objects keep going into it.
    if (state.buildDepth == 0) ObjectHost::SetCurrent(scene);
}

// After the active scene goes: the root scene if it is there, else the first remaining one.
void PickActiveInstead(const Scene* leaving) {
    SceneState& state = State();
    Scene* next = nullptr;
    for (const auto& scene : state.scenes) {
        if (scene.get() == leaving || scene->isUnloading()) continue;
        if (scene->isRoot()) {
            next = scene.get();
            break;
        }
        if (!next) next = scene.get();
    }
    // `next` is null when no other scene remains, which leaves no active scene.
    SetActive(next);
}

// Catches what the callback throws, so the remaining callbacks and unloads of the batch still run.
void RunCallback(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace

void SceneManager::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasSceneBuilder(std::string_view name) {
    const SceneState& state = State();
    return state.builders.find(name) != state.builders.end();
}

void SceneManager::SetRootScene(std::string name) {
    State().rootName = std::move(name);
}

const std::string& SceneManager::rootSceneName() {
    return State().rootName;
}

// Returns a copy, which stays usable when the name is registered again.
SceneManager::SceneBuilder SceneManager::GetSceneBuilder(std::string_view name) {
    const SceneState& state = State();
    auto it = state.builders.find(name);
    return it == state.builders.end() ? SceneBuilder() : it->second;
}

Scene* SceneManager::LoadScene(std::string_view name) {
    SceneState& state = State();
    auto it = state.builders.find(name);
    if (it == state.builders.end()) {
        Debug::LogError("[Scene] LoadScene(" + Quoted(name) +
                        ") refused: no builder is registered under that name. Register one with "
                        "SceneManager::RegisterSceneBuilder.");
        return nullptr;
    }
    const SceneBuilder builder = it->second;  // the builder may register others while it runs
    return LoadScene(name, builder);
}

Scene* SceneManager::LoadScene(std::string_view name, const SceneBuilder& builder) {
    SceneState& state = State();
    // An empty root name marks no scene as root. The flag is fixed here, so a later SetRootScene
    // does not change scenes already loaded.
    const bool root = !state.rootName.empty() && name == state.rootName;
    std::unique_ptr<Scene> owned(new Scene(std::string(name), state.nextHandle++, root));
    Scene* scene = owned.get();
    // Listed before the build, so the builder can already find the scene by name although
    // isLoaded() is still false.
    state.scenes.push_back(std::move(owned));

    ObjectHost* previous = ObjectHost::Current();
    ObjectHost::SetCurrent(scene);
    ++state.buildDepth;
    {
        // Awake/OnEnable of everything built run together when the build is done.
        DeferredActivation deferred;
        try {
            if (builder) builder(*scene);
        } catch (...) {
            Debug::LogError("[Scene] The builder of scene " + Quoted(name) +
                            " threw; the scene keeps what was built before the exception.");
            Debug::LogException(std::current_exception());
        }
        // Set before `deferred` goes out of scope, so the Awake and OnEnable calls that follow see
        // the scene as loaded.
        scene->loaded_ = true;
        // The first build to finish wins: when the very first scene's builder loads another scene,
        // the inner one becomes active.
        if (!state.active) state.active = scene;
    }
    --state.buildDepth;
    // A nested build gives the host back to whatever was current before it, and the outermost one
    // hands it to the active scene. When A's builder loads B, objects created after B is done go
    // into A again.
    ObjectHost::SetCurrent(state.buildDepth > 0 && previous ? previous : state.active);
    return scene;
}

bool SceneManager::UnloadScene(Scene* scene, std::function<void()> onUnloaded) {
    SceneState& state = State();
    if (!scene || !IsListed(scene)) {
        Debug::LogError("[Scene] UnloadScene refused: the scene is not loaded (already unloaded?).");
        return false;
    }
    if (scene->isRoot()) {
        Debug::LogError("[Scene] UnloadScene(" + Quoted(scene->name()) +
                        ") refused: it is the root scene, which stays loaded for the life of the process.");
        return false;
    }
    for (PendingUnload& pending : state.unloads) {
        if (pending.scene == scene) {
            pending.callbacks.push_back(std::move(onUnloaded));
            return true;
        }
    }
    // From here on, lookups by name and the choice of a new active scene skip it, while its
    // objects live on until the unload is carried out.
    scene->unloading_ = true;
    state.unloads.push_back(PendingUnload{scene, {}});
    state.unloads.back().callbacks.push_back(std::move(onUnloaded));
    // New objects must not go into a scene about to go away.
    if (state.active == scene) PickActiveInstead(scene);
    return true;
}

bool SceneManager::UnloadScene(std::string_view name, std::function<void()> onUnloaded) {
    // With two scenes named "A" loaded, two calls unload both: the first is skipped once it is
    // marked.
    for (const auto& scene : State().scenes) {
        if (scene->name() == name && !scene->isUnloading())
            return UnloadScene(scene.get(), std::move(onUnloaded));
    }
    // The root scene is refused even when asked for by a name that is not loaded.
    if (!State().rootName.empty() && name == State().rootName) {
        Debug::LogError("[Scene] UnloadScene(" + Quoted(name) +
                        ") refused: it is the root scene, which stays loaded for the life of the process.");
        return false;
    }
    Debug::LogError("[Scene] UnloadScene(" + Quoted(name) + ") refused: no scene of that name is loaded.");
    return false;
}

Scene* SceneManager::GetActiveScene() {
    return State().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // isLoaded() is false during a build, so a builder cannot make its own scene active.
    if (!scene || !IsListed(scene) || !scene->isLoaded() || scene->isUnloading()) {
        Debug::LogError("[Scene] SetActiveScene refused: the scene is not loaded or is being unloaded.");
        return false;
    }
    SetActive(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : State().scenes)
        if (scene->name() == name && !scene->isUnloading()) return scene.get();
    return nullptr;
}

// Unlike the lookup by name, this also finds a scene that is unloading.
Scene* SceneManager::GetSceneByHandle(int handle) {
    for (const auto& scene : State().scenes)
        if (scene->handle() == handle) return scene.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().scenes.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    const SceneState& state = State();
    if (index < 0 || index >= static_cast<int>(state.scenes.size())) {
        Debug::LogError("[Scene] GetSceneAt(" + std::to_string(index) +
                        ") is out of range: " + std::to_string(state.scenes.size()) + " scenes are loaded.");
        return nullptr;
    }
    return state.scenes[static_cast<std::size_t>(index)].get();
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (!object) return;
    if (!scene || !IsListed(scene) || scene->isUnloading()) {
        Debug::LogError("[Scene] MoveGameObjectToScene of " + Quoted(object->name()) +
                        " refused: the target scene is not loaded or is being unloaded.");
        return;
    }
    scene->MoveRootHere(object);
}

void SceneManager::ProcessPendingUnloads() {
    SceneState& state = State();
    // Callbacks that request further unloads are served at the next frame's end.
    std::vector<PendingUnload> batch;
    // The swap leaves an empty queue, so requests made while the batch runs do not disturb the
    // loop over it.
    batch.swap(state.unloads);
    for (PendingUnload& pending : batch) {
        Scene* scene = pending.scene;
        scene->loaded_ = false;
        // The scene can be active despite its earlier request: if its own builder asked for the
        // unload while no scene was active, LoadScene made it active afterwards.
        if (state.active == scene) PickActiveInstead(scene);
        // Runs while the scene is still listed, so OnDestroy code can still find it by handle.
        scene->DestroyAllObjects();
        // A request made for this scene by its own OnDestroy code joins this unload.
        std::erase_if(state.unloads, [&pending](PendingUnload& again) {
            if (again.scene != pending.scene) return false;
            for (auto& callback : again.callbacks)
                pending.callbacks.push_back(std::move(callback));
            return true;
        });
        // Erasing frees the scene before its callbacks run, so they must not use a pointer to it.
        std::erase_if(state.scenes, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
        for (const auto& callback : pending.callbacks)
            RunCallback(callback);
    }
}

void SceneManager::DestroyAllScenes() {
    SceneState& state = State();
    // Queued unloads are dropped together with their callbacks, which do not run.
    state.unloads.clear();
    state.active = nullptr;
    ObjectHost::SetCurrent(nullptr);
    // Newest first, so that managers of the root scene outlive the scenes beside it.
    while (!state.scenes.empty()) {
        Scene* scene = state.scenes.back().get();
        scene->loaded_ = false;
        // Makes SetActiveScene and MoveGameObjectToScene refuse the scene while its objects are
        // being destroyed.
        scene->unloading_ = true;
        scene->DestroyAllObjects();
        // Searched by address rather than popped, since OnDestroy code may have loaded another
        // scene behind it; the loop then takes that one too.
        std::erase_if(state.scenes, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    }
    // Requests made by OnDestroy code name scenes that are gone now.
    state.unloads.clear();
    ObjectHost::DestroyFallback();
}

// Handles keep counting up across a reset, so an old one does not name a scene made later.
void SceneManager::ResetForTests() {
    DestroyAllScenes();
    SceneState& state = State();
    state.builders.clear();
    state.rootName.clear();
}

}  // namespace engine
