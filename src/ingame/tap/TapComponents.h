#pragma once
// Registers the tap library's component types for templates and clones: the tap-item box, the
// icon tables, the help card and the slot buttons.
namespace engine {
class ComponentRegistry;
}

void RegisterTapComponents(engine::ComponentRegistry& registry);
