#include "outgame/home/HomeScreens.h"

#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/home/HomeController.h"

void RegisterHomeScreens(OutGameScreenTable& screens) {
    screens.Register<HomeController>(OutGameManagerDefs::MenuCategory::Home, "HomeController",
                                     engine::ComponentFields<HomeController>()
                                         .Include(OutGameControllerBaseFields())
                                         .Field("userIdText", &HomeController::userIdText));
}
