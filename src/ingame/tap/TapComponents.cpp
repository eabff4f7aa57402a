#include "ingame/tap/TapComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"

void RegisterTapComponents(engine::ComponentRegistry& registry) {
    registry.Register<TapItemMapObject>("TapItemMapObject");
}
