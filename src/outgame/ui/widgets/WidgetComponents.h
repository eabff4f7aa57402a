#pragma once
// Registers the out-game widgets (the battle's result screens use some), with their fields:
// AnimationGauge, ItemIcon, EquipmentIcon, ProfileIcon, QuestDifficultyTitleFrame, CharacterIcon,
// AttributeIcon, AttackTypeIcon, CommonIconFrameEffect, CommonInputField, DailyInfo, DailyProductInfo,
// SeriesIcon, SubWindowManager, SkeletonGraphicRenderTextureController and the VerticalLayoutGroup.
namespace engine {
class ComponentRegistry;
}

void RegisterOutGameWidgetComponents(engine::ComponentRegistry& registry);
