/*
 * Ties the name "RoomStampManager" to its component class in the registry.
 */
#include "outgame/multi/MultiComponents.h"

#include "outgame/multi/RoomStampManager.h"

void RegisterMultiComponents(engine::ComponentRegistry& registry) {
    registry.Register<RoomStampManager>("RoomStampManager");
}
