#include "outgame/home/HomeScreens.h"

#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/home/ApRecoveryPopup.h"
#include "outgame/home/HomeController.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"

void RegisterHomeScreens(OutGameScreenTable& screens) {
    screens.Register<HomeController>(OutGameManagerDefs::MenuCategory::Home, "HomeController",
                                     engine::ComponentFields<HomeController>()
                                         .Include(OutGameControllerBaseFields())
                                         .Field("userIdText", &HomeController::userIdText));
}

void RegisterHomePopups(PopupTable& popups) {
    popups.Register<ApRecoveryPopup>(
        PopupDefinition::PopupCategory::ApRecoveryPopup, "ApRecoveryPopup",
        engine::ComponentFields<ApRecoveryPopup>()
            .Include(PopupControllerBaseFields())
            .Field("recoveryByGemObj", &ApRecoveryPopup::recoveryByGemObj)
            .Field("recoveryByAdsObj", &ApRecoveryPopup::recoveryByAdsObj)
            .Field("gemPriceText", &ApRecoveryPopup::gemPriceText)
            .Field("remainingGemCountText", &ApRecoveryPopup::remainingGemCountText)
            .Field("remainingAdCountText", &ApRecoveryPopup::remainingAdCountText)
            .Field("gemButton", &ApRecoveryPopup::gemButton)
            .Field("adButton", &ApRecoveryPopup::adButton)
            .Field("localize", &ApRecoveryPopup::localize)
            .Field("gemRecoveryApText", &ApRecoveryPopup::gemRecoveryApText)
            .Field("adRecoveryApText", &ApRecoveryPopup::adRecoveryApText),
        [] { return std::make_shared<ApRecoveryPopupParam>(); });
}
