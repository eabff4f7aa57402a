#pragma once
// The player library's components for templates: Player, PlayerHandFollower and the three
// player effects.
namespace engine {
class ComponentRegistry;
}

void RegisterPlayerComponents(engine::ComponentRegistry& registry);
