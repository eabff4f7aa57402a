#include "outgame/common/CommonPopupComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"

using engine::ComponentFields;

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
}
