#pragma once
// Partial: the HUD root component (IngameUIObject) and the rescue notice (IngameRescueNoticeUI)
// as the quest's start places them; their panels and buttons come with the HUD.
#include "engine/object/Behaviour.h"

class IngameUIObject : public engine::Behaviour {};

class IngameRescueNoticeUI : public engine::Behaviour {};
