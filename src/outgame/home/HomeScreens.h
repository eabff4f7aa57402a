#pragma once
// Registers the home library's screens in the screen table: Home (HomeController).
class OutGameScreenTable;

void RegisterHomeScreens(OutGameScreenTable& screens);
