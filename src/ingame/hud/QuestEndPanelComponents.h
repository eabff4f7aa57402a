#pragma once
// Registers the quest end's panels for templates and clones: InGameContinuePanelUI, GameClearPanel,
// RankUpEffectManager and RankUpEffectController, with their fields under their own names.
namespace engine {
class ComponentRegistry;
}

void RegisterQuestEndPanelComponents(engine::ComponentRegistry& registry);
