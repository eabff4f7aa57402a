#pragma once
// Partial: the HUD root component (IngameUIObject) as the quest's start places it; its panels and
// buttons come with the HUD. The rescue notice (IngameRescueNoticeUI) has its own header.
#include "engine/object/Behaviour.h"
#include "ingame/hud/IngameRescueNoticeUI.h"

class IngameUIObject : public engine::Behaviour {};
