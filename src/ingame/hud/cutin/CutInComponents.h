#pragma once
// Registers the boss cut-ins for templates and clones: InGameBossAppearEffect,
// InGameBossSpAttackStartCutIn and InGameBossSpAttackCountDownTelop, fields under their own names.
namespace engine {
class ComponentRegistry;
}

void RegisterCutInComponents(engine::ComponentRegistry& registry);
