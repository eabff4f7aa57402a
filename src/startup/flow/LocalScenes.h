#pragma once
// The scenes built into the application besides the root scene: Title, Outgame and Loading, each
// built from its scene template (SceneTemplate::Load) with the registry. The root scene GameMain
// is registered by the application.
namespace engine {
class ComponentRegistry;
}

// The registry must outlive the scene loads.
void RegisterLocalScenes(const engine::ComponentRegistry& registry);
