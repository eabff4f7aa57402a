#pragma once
// Registers the tap library's component types for templates and clones: the tap-item box, the
// icon tables, the help card and the slot buttons; the tap skills' cut-in, their aiming signs and
// the attack objects of the tap-skill table.
namespace engine {
class ComponentRegistry;
}

void RegisterTapComponents(engine::ComponentRegistry& registry);
