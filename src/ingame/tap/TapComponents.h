#pragma once
// Registers the tap library's component types for templates and clones: TapItemMapObject.
namespace engine {
class ComponentRegistry;
}

void RegisterTapComponents(engine::ComponentRegistry& registry);
