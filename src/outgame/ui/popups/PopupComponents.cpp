#include "outgame/ui/popups/PopupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/NetworkConnectionErrorPopup.h"
#include "outgame/ui/popups/PopupManager.h"

using engine::ComponentFields;

ComponentFields<PopupControllerBase> PopupControllerBaseFields() {
    return ComponentFields<PopupControllerBase>()
        .Field("backGroudTouchEventTrigger", &PopupControllerBase::backGroudTouchEventTrigger)
        .Field("closeButton", &PopupControllerBase::closeButton)
        .Field("flame", &PopupControllerBase::flame)
        .Field("frameFader", &PopupControllerBase::frameFader)
        .Field("backgroundFader", &PopupControllerBase::backgroundFader);
}

void RegisterPopupComponents(engine::ComponentRegistry& registry) {
    registry.Register<PopupManager>("PopupManager",
                                    ComponentFields<PopupManager>()
                                        .Field("frontPopupParent", &PopupManager::frontPopupParent)
                                        .Field("focusedPopupCanvas", &PopupManager::focusedPopupCanvas)
                                        .Field("popupCanvas", &PopupManager::popupCanvas));
    registry.Register<InformationPopup>("InformationPopup",
                                        ComponentFields<InformationPopup>()
                                            .Include(PopupControllerBaseFields())
                                            .Field("decideButton", &InformationPopup::decideButton)
                                            .Field("titleText", &InformationPopup::titleText)
                                            .Field("descriptionText", &InformationPopup::descriptionText));
    registry.Register<MaintenancePopup>("MaintenancePopup",
                                        ComponentFields<MaintenancePopup>()
                                            .Include(PopupControllerBaseFields())
                                            .Field("decideButton", &MaintenancePopup::decideButton)
                                            .Field("descriptionText", &MaintenancePopup::descriptionText));
    registry.Register<NetworkConnectionErrorPopup>(
        "NetworkConnectionErrorPopup", ComponentFields<NetworkConnectionErrorPopup>()
                                           .Include(PopupControllerBaseFields())
                                           .Field("okButton", &NetworkConnectionErrorPopup::okButton));
}
