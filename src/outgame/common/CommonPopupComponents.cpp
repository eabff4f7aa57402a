#include "outgame/common/CommonPopupComponents.h"

#include <cstdint>
#include <memory>
#include <string>

#include "backend/records/BackendEnums.h"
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
#include "outgame/common/PaymentLawButton.h"
#include "outgame/common/TitleMenuConfirmPopups.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/YesNoSelectionPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupTable.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using engine::ComponentFields;

namespace {

using Category = PopupDefinition::PopupCategory;
using ParamPtr = std::shared_ptr<OutGamePopupParamBase>;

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

ParamPtr SampleInterruption() {
    auto data = std::make_shared<KorvoFunctionApp::QuestContinueData>();
    data->continueType = static_cast<std::int32_t>(KorvoFunctionApp::ContinueType::Solo);
    data->countByDay = 1;
    data->continueLimitCount = 3;
    data->questId = 1001;
    return std::make_shared<InterruptionConfirmPopupParam>(data);
}

constexpr std::int64_t kSampleDownloadBytes = 157286400;  // 150 MB
constexpr int kSampleErrorCode = 5;

}  // namespace

void RegisterOutGameCommonComponents(engine::ComponentRegistry& registry) {
    registry.Register<DesktopWebView>("DesktopWebView",
                                      ComponentFields<DesktopWebView>()
                                          .Field("addressText", &DesktopWebView::addressText)
                                          .Field("openButton", &DesktopWebView::openButton));
    registry.Register<PaymentLawButton>("PaymentLawButton");
}

void RegisterOutGameCommonPopups(PopupTable& popups) {
    popups.Register<CriticalErrorPopup>(
        Category::CriticalErrorPopup, "CriticalErrorPopup",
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
            .Field("keepButton", &CriticalErrorPopup::keepButton),
        [] {
            return std::make_shared<CriticalErrorPopupParam>(CriticalErrorPopup::PopupType::ApiError,
                                                             std::string("developer sample"));
        });
    popups.Register<ApplicationInitializeFailedPopup>(
        Category::ApplicationInitializeFailedPopup, "ApplicationInitializeFailedPopup",
        ComponentFields<ApplicationInitializeFailedPopup>()
            .Include(PopupControllerBaseFields())
            .Field("decideButton", &ApplicationInitializeFailedPopup::decideButton)
            .Field("text", &ApplicationInitializeFailedPopup::text)
            .Field("textLocalizedString", &ApplicationInitializeFailedPopup::textLocalizedString),
        [] { return std::make_shared<ApplicationInitializeFailedPopupParam>(kSampleErrorCode); });
    popups.Register<BulkDownloadPopup>(
        Category::BulkDownloadPopup, "BulkDownloadPopup",
        ComponentFields<BulkDownloadPopup>()
            .Include(PopupControllerBaseFields())
            .Field("titleText", &BulkDownloadPopup::titleText)
            .Field("descriptionText", &BulkDownloadPopup::descriptionText)
            .Field("decideButton", &BulkDownloadPopup::decideButton)
            .Field("cancelButton", &BulkDownloadPopup::cancelButton)
            .Field("localize", &BulkDownloadPopup::localize)
            .Field("confirmPanel", &BulkDownloadPopup::confirmPanel),
        [] { return std::make_shared<BulkDownloadPopupParam>(kSampleDownloadBytes); });
    popups.Register<YesNoSelectionPopup>(
        Category::YesNoSelectionPopup, "YesNoSelectionPopup",
        ComponentFields<YesNoSelectionPopup>()
            .Include(MessagePopupFields())
            .Field("yesButton", &YesNoSelectionPopup::yesButton)
            .Field("noButton", &YesNoSelectionPopup::noButton)
            .Field("yesButtonText", &YesNoSelectionPopup::yesButtonText)
            .Field("noButtonText", &YesNoSelectionPopup::noButtonText),
        [] {
            return std::make_shared<YesNoSelectionPopupParam>(
                PopupSampleText(OutGameText::KEY_COMMON_INFO), PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"),
                PopupSampleText(OutGameText::KEY_COMMON_YES), PopupSampleText(OutGameText::KEY_COMMON_NO));
        });
    popups.Register<CheckPopup>(Category::CheckPopup, "CheckPopup",
                                ButtonRowFields<CheckPopup>().Field("mainText", &CheckPopup::mainText), [] {
                                    return std::make_shared<CheckPopupParam>(
                                        PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"), PopupSampleOkButton(),
                                        PopupSampleCancelButton());
                                });
    popups.Register<WarningPopup>(Category::WarningPopup, "WarningPopup",
                                  ButtonRowFields<WarningPopup>()
                                      .Field("titleText", &WarningPopup::titleText)
                                      .Field("descriptionText", &WarningPopup::descriptionText),
                                  [] {
                                      return std::make_shared<WarningPopupParam>(
                                          PopupSampleText(OutGameText::KEY_ERROR_TITLE),
                                          PopupSampleText("KEY_DEV_POPUP_SAMPLE_BODY"), PopupSampleOkButton(),
                                          PopupSampleCancelButton());
                                  });
    popups.Register<CommonPopup>(Category::CommonPopupS, "CommonPopup",
                                 ComponentFields<CommonPopup>()
                                     .Include(PopupControllerBaseFields())
                                     .Field("okButton", &CommonPopup::okButton)
                                     .Field("titleText", &CommonPopup::titleText)
                                     .Field("descriptionText", &CommonPopup::descriptionText)
                                     .Field("okButtonText", &CommonPopup::okButtonText),
                                 [] { return std::make_shared<CommonPopupParam>(); });
    popups.Register<ClearCacheConfirmPopup>(Category::ClearCacheConfirmPopup, "ClearCacheConfirmPopup",
                                            DecideConfirmFields<ClearCacheConfirmPopup>(),
                                            [] { return std::make_shared<ClearCacheConfirmPopupParam>(); });
    popups.Register<DeleteUserConfirmPopup>(Category::DeleteUserConfirmPopup, "DeleteUserConfirmPopup",
                                            DecideConfirmFields<DeleteUserConfirmPopup>(),
                                            [] { return std::make_shared<DeleteUserConfirmPopupParam>(); });
    popups.Register<ClearCachePopup>(Category::ClearCachePopup, "ClearCachePopup",
                                     DecideConfirmFields<ClearCachePopup>(),
                                     [] { return std::make_shared<ClearCachePopupParam>(); });
    popups.Register<InterruptionConfirmPopup>(
        Category::InterruptionConfirmPopup, "InterruptionConfirmPopup",
        ComponentFields<InterruptionConfirmPopup>()
            .Include(PopupControllerBaseFields())
            .Field("interruptionConfirmText", &InterruptionConfirmPopup::interruptionConfirmText)
            .Field("interruptionConfirmSubText", &InterruptionConfirmPopup::interruptionConfirmSubText)
            .Field("restartButton", &InterruptionConfirmPopup::restartButton)
            .Field("cancelButton", &InterruptionConfirmPopup::cancelButton)
            .Field("inWindowCloseButton", &InterruptionConfirmPopup::inWindowCloseButton),
        SampleInterruption);
    popups.Register<WebViewPopup>(Category::WebViewPopup, "WebViewPopup",
                                  ComponentFields<WebViewPopup>()
                                      .Include(PopupControllerBaseFields())
                                      .Field("webViewObj", &WebViewPopup::webViewObj)
                                      .Field("toggleButton", &WebViewPopup::toggleButton),
                                  [] { return std::make_shared<WebViewPopupParam>(WebViewType::Info); });
    popups.Register<LegalInfoPopup>(Category::LegalInfoPopup, "LegalInfoPopup",
                                    ComponentFields<LegalInfoPopup>()
                                        .Include(PopupControllerBaseFields())
                                        .Field("moneyLawBtn", &LegalInfoPopup::moneyLawBtn)
                                        .Field("tradeLawBtn", &LegalInfoPopup::tradeLawBtn),
                                    [] { return std::make_shared<LegalInfoPopupParam>(); });
    popups.Register<GameDataLinkageResultPopup>(
        Category::GameDataLinkageResultPopup, "GameDataLinkageResultPopup",
        GameDataResultFields<GameDataLinkageResultPopup>(),
        [] { return std::make_shared<GameDataLinkageResultPopupParam>(true); });
    popups.Register<GameDataTransferResultPopup>(
        Category::GameDataTransferResultPopup, "GameDataTransferResultPopup",
        GameDataResultFields<GameDataTransferResultPopup>(),
        [] { return std::make_shared<GameDataTransferResultPopupParam>(false); });
}
