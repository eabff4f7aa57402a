#pragma once
// Registers the skill roulette reel SkillRoulette for templates and clones: its curves in the
// template form of a curve, its slot and icon.
namespace engine {
class ComponentRegistry;
}

void RegisterRouletteComponents(engine::ComponentRegistry& registry);
