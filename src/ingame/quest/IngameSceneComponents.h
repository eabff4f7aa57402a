#pragma once
// Registers the component types of the Ingame scene template: the scene controller and its clock,
// the in-game manager, the map manager, the camera-after-update pair, the canvas manager, the
// player camera and registry, and the enemy and tap managers.
namespace engine {
class ComponentRegistry;
}

void RegisterIngameSceneComponents(engine::ComponentRegistry& registry);
