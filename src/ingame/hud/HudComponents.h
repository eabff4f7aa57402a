#pragma once
// Registers the HUD's component types for templates and clones: IngameUIObject, the notices
// (IngameRescueNoticeUI, IngameNoticeManager, IngameNoticeUI, IngameMiniNoticeUI), the banners
// and countdowns (InGameWaveNoticeUI, RoomClearText, WaveWaitingTextUI, WarpCountdownTextUI,
// QuestProgressBarUI), the warnings (MonstersCommingUI, WarningRedFlush), the quest end's
// panels (QuestEndPanelComponents.h), the result panel (result/ResultComponents.h), the boss
// headers and their panels, the boss cut-ins (cutin/CutInComponents.h) and the roulette reels
// (roulette/RouletteComponents.h).
namespace engine {
class ComponentRegistry;
}

void RegisterHudComponents(engine::ComponentRegistry& registry);
