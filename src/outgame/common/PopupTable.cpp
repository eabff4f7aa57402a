#include "outgame/common/PopupTable.h"

#include "outgame/common/ApplicationInitializeFailedPopup.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using Category = PopupDefinition::PopupCategory;
using ParamPtr = std::shared_ptr<OutGamePopupParamBase>;

std::string Sample(const char* key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

ParamPtr Plain() {
    return std::make_shared<OutGamePopupParamBase>();
}

template <class Param, class... Args>
ParamPtr Make(Args... args) {
    return std::make_shared<Param>(args...);
}

constexpr std::int64_t kSampleDownloadBytes = 157286400;  // 150 MB
constexpr int kSampleErrorCode = 5;

const PopupTableEntry kEntries[] = {
    {Category::InformationPopup, "InformationPopup",
     [] {
         return Make<InformationPopupParam>(Sample("KEY_COMMON_INFO"), Sample("KEY_DEV_POPUP_SAMPLE_BODY"));
     }},
    {Category::BulkDownloadPopup, "BulkDownloadPopup",
     [] { return Make<BulkDownloadPopupParam>(kSampleDownloadBytes); }},
    {Category::CriticalErrorPopup, "CriticalErrorPopup",
     [] {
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
};

}  // namespace

std::span<const PopupTableEntry> PopupTable::Entries() {
    return kEntries;
}

const PopupTableEntry* PopupTable::Find(PopupDefinition::PopupCategory category) {
    for (const PopupTableEntry& entry : kEntries)
        if (entry.category == category) return &entry;
    return nullptr;
}

const PopupTableEntry* PopupTable::Find(std::string_view name) {
    for (const PopupTableEntry& entry : kEntries)
        if (EnumExtensions::GetName(entry.category) == name) return &entry;
    return nullptr;
}
