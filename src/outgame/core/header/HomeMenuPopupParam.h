#pragma once
// The record the header's menu button opens the home menu with (no fields).
#include "outgame/ui/popups/OutGamePopupParamBase.h"

class HomeMenuPopupParam : public OutGamePopupParamBase {};
