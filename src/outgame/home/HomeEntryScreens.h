#pragma once
// Registers the entry sequence's component (FeatureUnlockEffect) and popups (LimitedLoginBonusPopup,
// FourTeenDaysLoginBonusPopup) and the home menu (HomeMenuPopup); the home library's registrations
// call these.
#include "engine/templates/ComponentRegistry.h"

class PopupTable;

void RegisterHomeEntryComponents(engine::ComponentRegistry& registry);
void RegisterHomeEntryPopups(PopupTable& popups);
