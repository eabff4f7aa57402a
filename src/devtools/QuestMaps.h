#pragma once
// The developer scene "QuestMaps" (korvo --dev-scene QuestMaps --dev-quest ID): the maps of a quest
// played with enemies off as the quest flow plays them on the host of a solo quest, on the
// sample master database and the built-in content. Each area becomes current, waits its 30
// opening frames, starts and runs its waves until they clear; a game over by time ends the run.
// The camera shows the current map's whole width, from the fog's start below it to its top, so
// the map and the poison fog's line are in view. The map manager and map objects log what
// happens; a refused quest is logged as an error.
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

void BuildQuestMaps(engine::Scene& scene, const engine::ComponentRegistry& registry, int questId);
