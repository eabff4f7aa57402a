#pragma once
// RegisterIngameSceneComponents: the component types of the Ingame scene template: the scene
// controller and its clock, the in-game manager, the map manager, the camera-after-update pair, the
// canvas manager, the player camera and registry, and the enemy and tap managers.
//
// RegisterAllIngameSceneComponents: every type the Ingame scene and the templates it loads name:
// the battle's (RegisterBattleComponents), the out-game UI's canvas scalers, the audio players, the
// tap, HUD and scene types. A program registers it once, and none of those tables again (a type
// registered twice throws).
namespace engine {
class ComponentRegistry;
}

void RegisterIngameSceneComponents(engine::ComponentRegistry& registry);
void RegisterAllIngameSceneComponents(engine::ComponentRegistry& registry);
