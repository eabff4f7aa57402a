#pragma once
// Registers the out-game UI components for templates and clones, with their fields under their
// own names: CanvasGroupFader, RectTransformScaler, KorvoCanvasScaler, SafeAreaAdjuster,
// SafeAreaPaddingAdjuster, AspectAdjuster, AspectKeeper, FadePanel, KorvoButton, KorvoTab,
// KorvoTabGroupController, KorvoTabContent, KorvoTabContentController, KorvoTabController,
// KorvoToggleButton, ToggleGroupController, LoadingGauge, TipsPanel, LocalizedTextSetter, the standing
// figure's CharacterTapVoicePlayer and CharacterTapAnimationPlayer, the widgets
// (WidgetComponents.h), the effects (EffectComponents.h) and the popup framework (PopupComponents.h). The
// field lists of the bases that other subsystems derive from are given for their registrations.
#include "engine/templates/ComponentFields.h"

class KorvoButton;
class KorvoTabContent;
class KorvoTabController;

void RegisterOutGameUiComponents(engine::ComponentRegistry& registry);

engine::ComponentFields<KorvoButton> KorvoButtonFields();
engine::ComponentFields<KorvoTabContent> KorvoTabContentFields();
engine::ComponentFields<KorvoTabController> KorvoTabControllerFields();
