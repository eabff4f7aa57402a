#pragma once
// Registers the home library's screens in the screen table (Home: HomeController, QuestStageSelect:
// QuestStageSelectController), its popups in the popup table (ApRecoveryPopup, DeckSelectPopup,
// QuestPeriodErrorPopup) and its other template components (HomeMenuButton, the stage cells and grid, with
// the character visuals its template holds).
#include "engine/templates/ComponentRegistry.h"

class OutGameScreenTable;
class PopupTable;

void RegisterHomeComponents(engine::ComponentRegistry& registry);

void RegisterHomeScreens(OutGameScreenTable& screens);
void RegisterHomePopups(PopupTable& popups);
