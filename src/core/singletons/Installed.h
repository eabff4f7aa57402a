#pragma once
// The service seam of the engine (engine/services/Installed.h), by its short name in the game's code.
#include "engine/services/Installed.h"

using engine::Installed;
using engine::InstalledDefault;
