#pragma once
// Registers the skill roulette reel SkillRoulette for templates and clones (its curves in the
// template form of a curve, its slot and icon) and the skill point's flight DropSkillPointEffect.
namespace engine {
class ComponentRegistry;
}

void RegisterRouletteComponents(engine::ComponentRegistry& registry);
