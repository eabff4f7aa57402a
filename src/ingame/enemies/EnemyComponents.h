#pragma once
// Registers the enemies' component types for templates and clones: EffectMiddleBossAppear,
// EnemyObject, the appear sign and rings, the disappear, stun, heal, resurrection and flame effects,
// EnemySpriteSmallObject with the lucky monster's body and aura, the dog costume and its smoke, the
// enemy attack objects (EnemyAttackObjectTable) and the bosses (BossEnemyTable).
namespace engine {
class ComponentRegistry;
}

void RegisterEnemyComponents(engine::ComponentRegistry& registry);
