#pragma once
// Registers the out-game widgets the battle's result screens use, with their fields:
// AnimationGauge, ItemIcon, EquipmentIcon, ProfileIcon, QuestDifficultyTitleFrame and the
// VerticalLayoutGroup.
namespace engine {
class ComponentRegistry;
}

void RegisterOutGameWidgetComponents(engine::ComponentRegistry& registry);
