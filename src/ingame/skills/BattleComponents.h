#pragma once
// RegisterBattleComponents: the component types of the battle's libraries, the one list the Ingame
// scene, the battle benches and the battle fixtures register: the engine's (with tilemaps,
// animation and timelines), the in-game core, the catalogue (with its stand-ins), the field, the
// players, the enemies and the attack skills. A new battle library adds its table here. A type
// registered twice throws, so a registry takes this list once and none of its tables again.
namespace engine {
class ComponentRegistry;
}

void RegisterBattleComponents(engine::ComponentRegistry& registry);
