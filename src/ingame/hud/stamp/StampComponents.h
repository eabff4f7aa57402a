#pragma once
// Registers the stamp window InGameStampWindow and its icon frame InGameStampIconFrame for
// templates and clones, fields under their own names.
namespace engine {
class ComponentRegistry;
}

void RegisterStampComponents(engine::ComponentRegistry& registry);
