#pragma once
// Registers the character visuals' template components (CharacterSpineGenerator).
#include "engine/templates/ComponentRegistry.h"

void RegisterCharacterComponents(engine::ComponentRegistry& registry);
