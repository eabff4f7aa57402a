#pragma once
// The player library's components for templates: Player, PlayerHandFollower, the three
// player effects and the level-up panel with its button.
namespace engine {
class ComponentRegistry;
}

void RegisterPlayerComponents(engine::ComponentRegistry& registry);
