#pragma once
// Registers the character screens in the screen table (CharacterList: CharacterListController,
// CharacterDetail: CharacterDetailController) and their template components (the list tab and its
// controller, the element selector, the portrait grid and its cell, the detail's release panel and
// piece counter); the portrait's own types come with
// RegisterCharacterComponents.
#include "engine/templates/ComponentRegistry.h"

class OutGameScreenTable;

void RegisterCharacterScreenComponents(engine::ComponentRegistry& registry);
void RegisterCharacterScreens(OutGameScreenTable& screens);
