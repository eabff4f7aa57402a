#pragma once
// Registers the character screens' popups with their template fields: the level-up popup
// (LevelUpPopupController, category LevelUpPopup) and the awakening popup (EvoPopup, category
// EvoPopup).
#include "outgame/ui/popups/PopupTable.h"

void RegisterCharacterPopups(PopupTable& popups);
