#pragma once
// Partial: the rescue notice (IngameRescueNoticeUI) as the quest's start places it; the HUD root
// is IngameUIObject.
#include "engine/object/Behaviour.h"
#include "ingame/hud/IngameUIObject.h"

class IngameRescueNoticeUI : public engine::Behaviour {};
