#pragma once
// Registers the enemies' component types for templates and clones: EffectMiddleBossAppear, EnemyObject,
// EnemySpriteSmallObject.
namespace engine {
class ComponentRegistry;
}

void RegisterEnemyComponents(engine::ComponentRegistry& registry);
