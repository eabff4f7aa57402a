#pragma once
// The start-up components templates may name.
namespace engine {
class ComponentRegistry;
}

void RegisterStartupComponents(engine::ComponentRegistry& registry);
