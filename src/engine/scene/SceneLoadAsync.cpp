/*
 * Wraps the immediate load and the deferred unload of SceneManager in coroutines. Loading waits
 * for Update and then builds in one go; unloading waits for a flag that the unload callback sets.
 * Failures reach the awaiter as exceptions.
 */
#include "engine/scene/SceneLoadAsync.h"

#include <exception>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"

namespace engine {

Task<Scene*> LoadSceneAsync(std::string name, CancellationToken token) {
    co_await Yield(PlayerLoopTiming::Update, token);
    const SceneManager::SceneBuilder builder = SceneManager::GetSceneBuilder(name);
    if (!builder) throw SceneLoadError("No scene is registered under the name '" + name + "'");
    std::exception_ptr failure;
    // LoadScene logs and swallows what a builder throws, so this wrapper catches it first and
    // keeps it for the rethrow below.
    Scene* scene = SceneManager::LoadScene(name, [&](Scene& built) {
        try {
            builder(built);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure) {
        SceneManager::UnloadScene(scene);
        std::rethrow_exception(failure);
    }
    co_return scene;
}

Task<void> UnloadSceneAsync(std::string name) {
    Scene* scene = SceneManager::GetSceneByName(name);
    if (!scene || scene->isRoot())
        throw SceneLoadError("The scene '" + name + "' is not loaded or cannot be unloaded");
    // Shared with the callback, so the flag lasts until both the callback and this coroutine have
    // let go.
    auto unloaded = std::make_shared<bool>(false);
    SceneManager::UnloadScene(scene, [unloaded] { *unloaded = true; });
    // The predicate reads the flag through the frame's copy (GCC 12 mishandles an owning capture in
    // the awaited temporary).
    const bool* done = unloaded.get();
    co_await WaitUntil([done] { return *done; }, PlayerLoopTiming::Update);
}

}  // namespace engine
