#pragma once
// Registers the out-game UI components for templates, with their fields under their own names:
// CanvasGroupFader, RectTransformScaler, KorvoCanvasScaler, SafeAreaAdjuster,
// SafeAreaPaddingAdjuster, AspectAdjuster, AspectKeeper, FadePanel.
namespace engine {
class ComponentRegistry;
}

void RegisterOutGameUiComponents(engine::ComponentRegistry& registry);
