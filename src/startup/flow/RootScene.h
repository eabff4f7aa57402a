#pragma once
// The root scene GameMain, which lives as long as the process: the scene flow with the root camera
// (its scene template), an event system, the scene managers with the touch guard, the popup
// canvases, the rank-up effect (shown over the out-game and the in-game scenes alike), the
// full-screen fade panel (over every scene's canvases, the loading overlay's and the ordinary popups,
// under the busy indicator and the front popups; it starts black), the asset facade, the room
// gateway (the room status a quest start writes, solo or co-op) and the built-in sounds. The application adds
// its start-up services beside them.
namespace engine {
class ComponentRegistry;
}

// Builds the objects into the active scene; the registry must know every type the templates name.
void BuildRootScene(const engine::ComponentRegistry& registry);
