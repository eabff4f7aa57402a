#pragma once
// Registers the skill-frame strip for templates and clones: InGameSkillFrameUI and its
// InGameAttackSkillFrame and InGameSupportSkillFrame slots, with their fields under their own names.
namespace engine {
class ComponentRegistry;
}

void RegisterSkillFrameComponents(engine::ComponentRegistry& registry);
