#pragma once
// Registers the HUD's component types for templates and clones: IngameUIObject,
// IngameRescueNoticeUI.
namespace engine {
class ComponentRegistry;
}

void RegisterHudComponents(engine::ComponentRegistry& registry);
