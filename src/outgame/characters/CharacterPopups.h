#pragma once
// Registers the character screens' popups with their template fields: the level-up popup
// (LevelUpPopupController, category LevelUpPopup).
#include "outgame/ui/popups/PopupTable.h"

void RegisterCharacterPopups(PopupTable& popups);
