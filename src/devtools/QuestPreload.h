#pragma once
// The developer scene "QuestPreload" (korvo --dev-scene QuestPreload --dev-quest ID): the build's
// sample master database, the built-in content through AssetCrateManager, and a quest's start for
// the sample deck (the three sample characters in slots 1-3 with their classes' default weapons,
// slot 1 played here): the preloading, the pools and the audio set. Logs "[IngameManager]
// Preloaded quest ID: N templates, M attack pools, K player sounds"; a failure, or a kind of the
// quest's demand that the preloading did not bring, is logged as an error.
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

// The quest when --dev-quest is not given.
inline constexpr int kQuestPreloadDefaultQuest = 10002;

void BuildQuestPreload(engine::Scene& scene, const engine::ComponentRegistry& registry, int questId);
