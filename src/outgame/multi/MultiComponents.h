#pragma once
// Registers the co-op rooms' template components (RoomStampManager).
#include "engine/templates/ComponentRegistry.h"

void RegisterMultiComponents(engine::ComponentRegistry& registry);
