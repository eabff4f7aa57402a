/*
 * Holds one row per listed popup category: the category, a name string and a function that builds
 * a sample record to open it with. Entries hands out the whole table, and the two Find methods
 * search it from the top, by category or by the category's name. The rows hold functions rather
 * than records, so each call makes a new record and no localized text is looked up while the table
 * is set up.
 */
#include "outgame/common/PopupTable.h"

#include "backend/records/BackendEnums.h"
#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/ButtonRowPopups.h"
#include "outgame/common/CommonPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/common/GameDataResultPopups.h"
#include "outgame/common/InterruptionConfirmPopup.h"
#include "outgame/common/LegalInfoPopup.h"
#include "outgame/common/OutGameText.h"
#include "outgame/common/TitleMenuConfirmPopups.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/YesNoSelectionPopup.h"
#include "outgame/ui/popups/InGameDisconectMultiplayPopup.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/LanguageSettingPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/MessageWithCheckBoxPopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using Category = PopupDefinition::PopupCategory;
using ParamPtr = std::shared_ptr<OutGamePopupParamBase>;

// Runs when a row's function is called, so the sample text follows the string table as it is at
// that time.
std::string Sample(const char* key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

// A bare base record, as NetworkConnectionErrorPrompt also passes; unlike there, IsFrontPopup
// keeps its default.
ParamPtr Plain() {
    return std::make_shared<OutGamePopupParamBase>();
}

template <class Param, class... Args>
ParamPtr Make(Args... args) {
    // The record keeps its exact type behind the base pointer, which matters because the result
    // popups ignore a record whose typeid is not theirs. The arguments are taken by value and
    // copied on, so a move-only argument does not fit.
    return std::make_shared<Param>(args...);
}

using ButtonParam = PopupButtonGroup::PopupButtonGroupParam;

std::shared_ptr<ButtonParam> OkButton() {
    auto button = std::make_shared<ButtonParam>();
    button->SetOkText();
    return button;
}
std::shared_ptr<ButtonParam> CancelButton() {
    auto button = std::make_shared<ButtonParam>();
    button->SetCancelText();
    return button;
}
// Returns the concrete type because the check-box row wraps this record in another; the message
// row converts it to the base pointer itself.
std::shared_ptr<MessagePopupParam> SampleMessage() {
    return std::make_shared<MessagePopupParam>(Sample(OutGameText::KEY_COMMON_INFO),
                                               Sample("KEY_DEV_POPUP_SAMPLE_BODY"));
}
ParamPtr SampleInterruption() {
    auto data = std::make_shared<KorvoFunctionApp::QuestContinueData>();
    data->continueType = static_cast<std::int32_t>(KorvoFunctionApp::ContinueType::Solo);
    // 1 used of 3 leaves a count of 2 for the solo text; with 3 used the sample would show only
    // the in-window close.
    data->countByDay = 1;
    data->continueLimitCount = 3;
    data->questId = 1001;
    return std::make_shared<InterruptionConfirmPopupParam>(data);
}

// 150 * 1024 * 1024, so MB here means 1048576 bytes.
constexpr std::int64_t kSampleDownloadBytes = 157286400;  // 150 MB
constexpr int kSampleErrorCode = 5;

// Each category may stand in just one row, since Find stops at the first match. The name string
// may repeat: MaintenancePopup and MaintenanceSmallPopup both carry "MaintenancePopup".
const PopupTableEntry kEntries[] = {
    {Category::InformationPopup, "InformationPopup",
     [] {
         return Make<InformationPopupParam>(Sample(OutGameText::KEY_COMMON_INFO),
                                            Sample("KEY_DEV_POPUP_SAMPLE_BODY"));
     }},
    {Category::BulkDownloadPopup, "BulkDownloadPopup",
     [] { return Make<BulkDownloadPopupParam>(kSampleDownloadBytes); }},
    {Category::CriticalErrorPopup, "CriticalErrorPopup",
     [] {
         // canKeep is left at its default of true, so this sample does not hide the keep button.
         return Make<CriticalErrorPopupParam>(CriticalErrorPopup::PopupType::ApiError,
                                              std::string("developer sample"));
     }},
    {Category::MaintenancePopup, "MaintenancePopup",
     [] { return Make<MaintenancePopupParam>(Sample("KEY_DEV_POPUP_SAMPLE_MAINTENANCE")); }},
    {Category::ApplicationInitializeFailedPopup, "ApplicationInitializeFailedPopup",
     [] { return Make<ApplicationInitializeFailedPopupParam>(kSampleErrorCode); }},
    {Category::NetworkConnectionErrorPopup, "NetworkConnectionErrorPopup", Plain},
    {Category::MaintenanceSmallPopup, "MaintenancePopup",
     [] { return Make<MaintenancePopupParam>(Sample("KEY_DEV_POPUP_SAMPLE_MAINTENANCE")); }},
    {Category::CheckPopup, "CheckPopup",
     [] { return Make<CheckPopupParam>(Sample("KEY_DEV_POPUP_SAMPLE_BODY"), OkButton(), CancelButton()); }},
    {Category::WebViewPopup, "WebViewPopup", [] { return Make<WebViewPopupParam>(WebViewType::Info); }},
    {Category::InterruptionConfirmPopup, "InterruptionConfirmPopup", SampleInterruption},
    {Category::LegalInfoPopup, "LegalInfoPopup", [] { return Make<LegalInfoPopupParam>(); }},
    {Category::ClearCachePopup, "ClearCachePopup", [] { return Make<ClearCachePopupParam>(); }},
    {Category::GameDataLinkageResultPopup, "GameDataLinkageResultPopup",
     [] { return Make<GameDataLinkageResultPopupParam>(true); }},
    {Category::WarningPopup, "WarningPopup",
     [] {
         return Make<WarningPopupParam>(Sample(OutGameText::KEY_ERROR_TITLE),
                                        Sample("KEY_DEV_POPUP_SAMPLE_BODY"), OkButton(), CancelButton());
     }},
    {Category::MessagePopup, "MessagePopup", [] { return ParamPtr(SampleMessage()); }},
    {Category::GameDataTransferResultPopup, "GameDataTransferResultPopup",
     [] { return Make<GameDataTransferResultPopupParam>(false); }},
    {Category::LanguageSettingPopup, "LanguageSettingPopup",
     [] { return Make<LanguageSettingPopupParam>([](ProjectDefinition::LanguageType) {}); }},
    {Category::MessageWithCheckBoxPopup, "MessageWithCheckBoxPopup",
     [] {
         return Make<MessageWithCheckBoxPopupParam>(SampleMessage(),
                                                    KorvoLocalSaveKey::IsAllSynthesisConfirmPopupHidden,
                                                    OkButton(), CancelButton());
     }},
    {Category::InGameDisconectMultiplayPopup, "InGameDisconectMultiplayPopup",
     [] { return Make<InGameDisconectMultiplayPopupParam>(); }},
    {Category::YesNoSelectionPopup, "YesNoSelectionPopup",
     [] {
         return Make<YesNoSelectionPopupParam>(
             Sample(OutGameText::KEY_COMMON_INFO), Sample("KEY_DEV_POPUP_SAMPLE_BODY"),
             Sample(OutGameText::KEY_COMMON_YES), Sample(OutGameText::KEY_COMMON_NO));
     }},
    {Category::ClearCacheConfirmPopup, "ClearCacheConfirmPopup",
     [] { return Make<ClearCacheConfirmPopupParam>(); }},
    {Category::DeleteUserConfirmPopup, "DeleteUserConfirmPopup",
     [] { return Make<DeleteUserConfirmPopupParam>(); }},
    {Category::CommonPopupS, "CommonPopup", [] { return Make<CommonPopupParam>(); }},
};

}  // namespace

// A view of the static table: it stays valid for the whole run and copies nothing.
std::span<const PopupTableEntry> PopupTable::Entries() {
    return kEntries;
}

// The pointer leads into the static table, so the caller must not free it; null means the category
// has no row.
const PopupTableEntry* PopupTable::Find(PopupDefinition::PopupCategory category) {
    for (const PopupTableEntry& entry : kEntries)
        if (entry.category == category) return &entry;
    return nullptr;
}

const PopupTableEntry* PopupTable::Find(std::string_view name) {
    // Compares the category's own name, exact to the letter, not the name string in the row:
    // "MaintenanceSmallPopup" finds the small variant, though its row carries "MaintenancePopup".
    for (const PopupTableEntry& entry : kEntries)
        if (EnumExtensions::GetName(entry.category) == name) return &entry;
    return nullptr;
}
