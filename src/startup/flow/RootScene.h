#pragma once
// The root scene GameMain, which lives as long as the process: the scene flow with the root camera
// (its scene template), an event system, the scene managers with the touch guard, the popup
// canvases, the rank-up effect (shown over the out-game and the in-game scenes alike), the asset
// facade and the built-in sounds. The application adds its start-up services beside them.
namespace engine {
class ComponentRegistry;
}

// Builds the objects into the active scene; the registry must know every type the templates name.
void BuildRootScene(const engine::ComponentRegistry& registry);
