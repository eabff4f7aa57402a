#pragma once
// Registers the settings popups of the home menu (GameSettingPopup, SoundSettingPopup) and the
// sound settings' channel row (SoundSettingController); the common library's registrations call
// these.
#include "engine/templates/ComponentRegistry.h"

class PopupTable;

void RegisterSettingComponents(engine::ComponentRegistry& registry);
void RegisterSettingPopups(PopupTable& popups);
