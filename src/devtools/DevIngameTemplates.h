#pragma once
// The developer scenes' in-game common templates: those of the kinds, in one load request,
// registered with the scene's in-game manager as the quest's preloading registers them. The load
// ends with the manager.
#include <span>

#include "engine/task/Task.h"
#include "ingame/catalogue/IngameManagerBase.h"

engine::Task<void> LoadCommonTemplatesAsync(IngameManagerBase& manager,
                                            std::span<const IngameManagerDefs::LoadedObjects> kinds);
