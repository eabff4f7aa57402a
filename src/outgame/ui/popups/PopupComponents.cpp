#include "outgame/ui/popups/PopupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/popups/InGameDisconectMultiplayPopup.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/LanguageSettingPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/MessageWithCheckBoxPopup.h"
#include "outgame/ui/popups/NetworkConnectionErrorPopup.h"
#include "outgame/ui/popups/PopupButtonGroup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using engine::ComponentFields;

ComponentFields<MessagePopup> MessagePopupFields() {
    return ComponentFields<MessagePopup>()
        .Include(PopupControllerBaseFields())
        .Field("titleText", &MessagePopup::titleText)
        .Field("bodyText", &MessagePopup::bodyText)
        .Field("frameRectTransform", &MessagePopup::frameRectTransform);
}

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
    registry.Register<PopupButtonGroup>("PopupButtonGroup",
                                        ComponentFields<PopupButtonGroup>()
                                            .Field("leftButton", &PopupButtonGroup::leftButton)
                                            .Field("rightButton", &PopupButtonGroup::rightButton)
                                            .Field("leftTmp", &PopupButtonGroup::leftTmp)
                                            .Field("rightTmp", &PopupButtonGroup::rightTmp)
                                            .Field("layoutGroup", &PopupButtonGroup::layoutGroup));
    registry.Register<MessagePopup>("MessagePopup", MessagePopupFields());
    registry.Register<MessageWithCheckBoxPopup>(
        "MessageWithCheckBoxPopup",
        ComponentFields<MessageWithCheckBoxPopup>()
            .Include(MessagePopupFields())
            .Field("radioButton", &MessageWithCheckBoxPopup::radioButton)
            .Field("radioButtonLocalizeString", &MessageWithCheckBoxPopup::radioButtonLocalizeString)
            .Field("buttonGroup", &MessageWithCheckBoxPopup::buttonGroup));
    registry.Register<InGameDisconectMultiplayPopup>(
        "InGameDisconectMultiplayPopup",
        ComponentFields<InGameDisconectMultiplayPopup>().Include(PopupControllerBaseFields()));
    registry.Register<LanguageSettingPopup>(
        "LanguageSettingPopup",
        ComponentFields<LanguageSettingPopup>()
            .Include(PopupControllerBaseFields())
            .Field("englishButton", &LanguageSettingPopup::englishButton)
            .Field("koreanButton", &LanguageSettingPopup::koreanButton)
            .Field("simplifiedChineseButton", &LanguageSettingPopup::simplifiedChineseButton)
            .Field("traditionalChineseButton", &LanguageSettingPopup::traditionalChineseButton)
            .Field("japaneseButton", &LanguageSettingPopup::japaneseButton));
}
