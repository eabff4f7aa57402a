#pragma once
// Registers the home library's screens in the screen table (Home: HomeController) and its popups
// in the popup table (ApRecoveryPopup).
class OutGameScreenTable;
class PopupTable;

void RegisterHomeScreens(OutGameScreenTable& screens);
void RegisterHomePopups(PopupTable& popups);
