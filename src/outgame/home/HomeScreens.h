#pragma once
// Registers the home library's screens in the screen table (Home: HomeController), its popups in
// the popup table (ApRecoveryPopup) and its other template components (HomeMenuButton, with the
// character visuals its template holds).
#include "engine/templates/ComponentRegistry.h"

class OutGameScreenTable;
class PopupTable;

void RegisterHomeComponents(engine::ComponentRegistry& registry);

void RegisterHomeScreens(OutGameScreenTable& screens);
void RegisterHomePopups(PopupTable& popups);
