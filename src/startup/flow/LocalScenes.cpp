/*
 * Hands the scene manager one builder per built-in scene; loading a scene by name then
 * instantiates the template of that name.
 */
#include "startup/flow/LocalScenes.h"

#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneTemplate.h"
#include "startup/flow/SceneLoader.h"

void RegisterLocalScenes(const engine::ComponentRegistry& registry) {
    using SceneName = SceneLoader::SceneName;
    for (SceneName scene : {SceneName::Title, SceneName::Outgame, SceneName::Loading}) {
        const std::string name = SceneNameOf(scene);
        // Captures the name by value because the builder outlives this loop.
        engine::SceneManager::RegisterSceneBuilder(name, [name, &registry](engine::Scene&) {
            engine::SceneTemplate::Load(name).Instantiate(registry);
        });
    }
}
