#pragma once
// The notice after a co-op disconnection: the base popup, its texts in the template.
#include "outgame/ui/popups/PopupControllerBase.h"

class InGameDisconectMultiplayPopupParam : public OutGamePopupParamBase {};

class InGameDisconectMultiplayPopup : public PopupControllerBase {};
