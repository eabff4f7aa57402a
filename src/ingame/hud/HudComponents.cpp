#include "ingame/hud/HudComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/hud/HudSkeletons.h"

void RegisterHudComponents(engine::ComponentRegistry& registry) {
    registry.Register<IngameUIObject>("IngameUIObject");
    registry.Register<IngameRescueNoticeUI>("IngameRescueNoticeUI");
}
