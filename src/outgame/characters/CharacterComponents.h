#pragma once
// Registers the character visuals' template components (CharacterSpineGenerator, the portrait
// cell CharacterPortraitIcon with its WeaponTypeIcon and NftIcon, the awakening presentation
// EvoPopupEffectController, the stand zoom CharacterDetailSpineExpansionController) with their
// fields.
#include "engine/templates/ComponentRegistry.h"

void RegisterCharacterComponents(engine::ComponentRegistry& registry);
