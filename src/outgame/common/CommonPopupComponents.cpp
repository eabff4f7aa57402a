#include "outgame/common/CommonPopupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/ButtonRowPopups.h"
#include "outgame/common/CommonPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/common/DesktopWebView.h"
#include "outgame/common/GameDataResultPopups.h"
#include "outgame/common/InterruptionConfirmPopup.h"
#include "outgame/common/LegalInfoPopup.h"
#include "outgame/common/TitleMenuConfirmPopups.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/YesNoSelectionPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using engine::ComponentFields;

namespace {

template <class T>
ComponentFields<T> DecideConfirmFields() {
    return ComponentFields<T>().Include(PopupControllerBaseFields()).Field("decideButton", &T::decideButton);
}

template <class T>
ComponentFields<T> ButtonRowFields() {
    return ComponentFields<T>().Include(PopupControllerBaseFields()).Field("buttonGroup", &T::buttonGroup);
}

template <class T>
ComponentFields<T> GameDataResultFields() {
    return ComponentFields<T>()
        .Include(PopupControllerBaseFields())
        .Field("titleText", &T::titleText)
        .Field("bodyText", &T::bodyText)
        .Field("decideButton", &T::decideButton)
        .Field("succeededTitleLocalizedString", &T::succeededTitleLocalizedString)
        .Field("failedTitleLocalizedString", &T::failedTitleLocalizedString)
        .Field("succeededBodyLocalizedString", &T::succeededBodyLocalizedString)
        .Field("failedBodyLocalizedString", &T::failedBodyLocalizedString);
}

}  // namespace

void RegisterOutGameCommonComponents(engine::ComponentRegistry& registry) {
    registry.Register<CriticalErrorPopup>(
        "CriticalErrorPopup",
        ComponentFields<CriticalErrorPopup>()
            .Include(PopupControllerBaseFields())
            .Field("titleCommonErrorString", &CriticalErrorPopup::titleCommonErrorString)
            .Field("titlePlayerBannedString", &CriticalErrorPopup::titlePlayerBannedString)
            .Field("titleApplicationVersionString", &CriticalErrorPopup::titleApplicationVersionString)
            .Field("errorLocalizedString", &CriticalErrorPopup::errorLocalizedString)
            .Field("latestVersionLocalizedString", &CriticalErrorPopup::latestVersionLocalizedString)
            .Field("forceTitleLocalizedString", &CriticalErrorPopup::forceTitleLocalizedString)
            .Field("changedDateErrorLocalizedString", &CriticalErrorPopup::changedDateErrorLocalizedString)
            .Field("otherErrorLocalizedString", &CriticalErrorPopup::otherErrorLocalizedString)
            .Field("playerBannedLocalizedString", &CriticalErrorPopup::playerBannedLocalizedString)
            .Field("fetchableDownloadErrorLocalizedString",
                   &CriticalErrorPopup::fetchableDownloadErrorLocalizedString)
            .Field("applicationVersionLocalizedString",
                   &CriticalErrorPopup::applicationVersionLocalizedString)
            .Field("titleText", &CriticalErrorPopup::titleText)
            .Field("descriptionText", &CriticalErrorPopup::descriptionText)
            .Field("decideButton", &CriticalErrorPopup::decideButton)
            .Field("keepButton", &CriticalErrorPopup::keepButton));
    registry.Register<ApplicationInitializeFailedPopup>(
        "ApplicationInitializeFailedPopup",
        ComponentFields<ApplicationInitializeFailedPopup>()
            .Include(PopupControllerBaseFields())
            .Field("decideButton", &ApplicationInitializeFailedPopup::decideButton)
            .Field("text", &ApplicationInitializeFailedPopup::text)
            .Field("textLocalizedString", &ApplicationInitializeFailedPopup::textLocalizedString));
    registry.Register<BulkDownloadPopup>("BulkDownloadPopup",
                                         ComponentFields<BulkDownloadPopup>()
                                             .Include(PopupControllerBaseFields())
                                             .Field("titleText", &BulkDownloadPopup::titleText)
                                             .Field("descriptionText", &BulkDownloadPopup::descriptionText)
                                             .Field("decideButton", &BulkDownloadPopup::decideButton)
                                             .Field("cancelButton", &BulkDownloadPopup::cancelButton)
                                             .Field("localize", &BulkDownloadPopup::localize)
                                             .Field("confirmPanel", &BulkDownloadPopup::confirmPanel));
    registry.Register<YesNoSelectionPopup>("YesNoSelectionPopup",
                                           ComponentFields<YesNoSelectionPopup>()
                                               .Include(MessagePopupFields())
                                               .Field("yesButton", &YesNoSelectionPopup::yesButton)
                                               .Field("noButton", &YesNoSelectionPopup::noButton)
                                               .Field("yesButtonText", &YesNoSelectionPopup::yesButtonText)
                                               .Field("noButtonText", &YesNoSelectionPopup::noButtonText));
    registry.Register<CheckPopup>("CheckPopup",
                                  ButtonRowFields<CheckPopup>().Field("mainText", &CheckPopup::mainText));
    registry.Register<WarningPopup>("WarningPopup",
                                    ButtonRowFields<WarningPopup>()
                                        .Field("titleText", &WarningPopup::titleText)
                                        .Field("descriptionText", &WarningPopup::descriptionText));
    registry.Register<CommonPopup>("CommonPopup", ComponentFields<CommonPopup>()
                                                      .Include(PopupControllerBaseFields())
                                                      .Field("okButton", &CommonPopup::okButton)
                                                      .Field("titleText", &CommonPopup::titleText)
                                                      .Field("descriptionText", &CommonPopup::descriptionText)
                                                      .Field("okButtonText", &CommonPopup::okButtonText));
    registry.Register<ClearCacheConfirmPopup>("ClearCacheConfirmPopup",
                                              DecideConfirmFields<ClearCacheConfirmPopup>());
    registry.Register<DeleteUserConfirmPopup>("DeleteUserConfirmPopup",
                                              DecideConfirmFields<DeleteUserConfirmPopup>());
    registry.Register<ClearCachePopup>("ClearCachePopup", DecideConfirmFields<ClearCachePopup>());
    registry.Register<InterruptionConfirmPopup>(
        "InterruptionConfirmPopup",
        ComponentFields<InterruptionConfirmPopup>()
            .Include(PopupControllerBaseFields())
            .Field("interruptionConfirmText", &InterruptionConfirmPopup::interruptionConfirmText)
            .Field("interruptionConfirmSubText", &InterruptionConfirmPopup::interruptionConfirmSubText)
            .Field("restartButton", &InterruptionConfirmPopup::restartButton)
            .Field("cancelButton", &InterruptionConfirmPopup::cancelButton)
            .Field("inWindowCloseButton", &InterruptionConfirmPopup::inWindowCloseButton));
    registry.Register<DesktopWebView>("DesktopWebView",
                                      ComponentFields<DesktopWebView>()
                                          .Field("addressText", &DesktopWebView::addressText)
                                          .Field("openButton", &DesktopWebView::openButton));
    registry.Register<WebViewPopup>("WebViewPopup", ComponentFields<WebViewPopup>()
                                                        .Include(PopupControllerBaseFields())
                                                        .Field("webViewObj", &WebViewPopup::webViewObj)
                                                        .Field("toggleButton", &WebViewPopup::toggleButton));
    registry.Register<LegalInfoPopup>("LegalInfoPopup",
                                      ComponentFields<LegalInfoPopup>()
                                          .Include(PopupControllerBaseFields())
                                          .Field("moneyLawBtn", &LegalInfoPopup::moneyLawBtn)
                                          .Field("tradeLawBtn", &LegalInfoPopup::tradeLawBtn));
    registry.Register<GameDataLinkageResultPopup>("GameDataLinkageResultPopup",
                                                  GameDataResultFields<GameDataLinkageResultPopup>());
    registry.Register<GameDataTransferResultPopup>("GameDataTransferResultPopup",
                                                   GameDataResultFields<GameDataTransferResultPopup>());
}
