#pragma once
// Registers the result panel's component types for templates and clones: GameResultPanel,
// GameResultPlayerPanel, the reward grid (GameResultGetRewardGridGridScrollView), its cell
// (GameResultGetRewardGridScrollCell) and GameResultAnimationNotifier.
namespace engine {
class ComponentRegistry;
}

void RegisterResultPanelComponents(engine::ComponentRegistry& registry);
