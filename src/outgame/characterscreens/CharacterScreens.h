#pragma once
// Registers the character screens in the screen table (CharacterList: CharacterListController)
// and their template components (the list tab and its controller, the element selector, the
// portrait grid and its cell); the portrait's own types come with
// RegisterCharacterComponents.
#include "engine/templates/ComponentRegistry.h"

class OutGameScreenTable;

void RegisterCharacterScreenComponents(engine::ComponentRegistry& registry);
void RegisterCharacterScreens(OutGameScreenTable& screens);
