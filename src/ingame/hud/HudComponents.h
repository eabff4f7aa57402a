#pragma once
// Registers the HUD's component types for templates and clones: IngameUIObject, the notices
// (IngameRescueNoticeUI, IngameNoticeManager, IngameNoticeUI, IngameMiniNoticeUI), the banners
// and countdowns (InGameWaveNoticeUI, RoomClearText, WaveWaitingTextUI, WarpCountdownTextUI,
// QuestProgressBarUI) and the warnings (MonstersCommingUI, WarningRedFlush).
namespace engine {
class ComponentRegistry;
}

void RegisterHudComponents(engine::ComponentRegistry& registry);
