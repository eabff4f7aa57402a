/*
 * Fills one component registry by running the registration function of each battle library on it
 * in turn, from the engine's tables to the attack skills.
 */
#include "ingame/skills/BattleComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/tilemap/TilemapComponents.h"
#include "engine/timeline/TimelineComponents.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/pools/StandInAttackObject.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/field/FieldComponents.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/skills/framework/AttackSkillComponents.h"

// The calls all add to the registry passed in. If a table meets a type that is already there, the
// exception ends the list at that table, and those before it stay registered.
void RegisterBattleComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    engine::RegisterTilemapComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterTimelineComponents(registry);
    RegisterInGameCoreComponents(registry);
    RegisterInGameCatalogueComponents(registry);
    RegisterCatalogueStandIns(registry);
    RegisterFieldComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterAttackSkillComponents(registry);
}
