/*
 * Names the popup categories whose templates ship with the client and loads a template from that
 * built-in content by the category's address.
 */
#include "outgame/ui/popups/BuiltInPopupTemplates.h"

#include "assets/FetchablesKeys.h"
#include "engine/assets/AssetSystem.h"
#include "engine/templates/ObjectTemplate.h"

namespace BuiltInPopupTemplates {

using Category = PopupDefinition::PopupCategory;

bool IsBuiltIn(Category category) {
    switch (category) {
        case Category::NetworkConnectionErrorPopup:
        case Category::CriticalErrorPopup:
        case Category::MaintenancePopup:
        case Category::MaintenanceSmallPopup:
        case Category::ApplicationInitializeFailedPopup:
        case Category::YesNoSelectionPopup:
        case Category::BulkDownloadPopup:
            return true;
        // A category not listed above counts as not built in, including any added to the enum
        // later.
        default:
            return false;
    }
}

// Does not consult IsBuiltIn; callers that need the distinction ask first.
std::shared_ptr<engine::ObjectTemplate> Load(Category category) {
    return engine::AssetSystem::LoadBuiltIn<engine::ObjectTemplate>(
        FetchablesKeys::GetPopupAddress(category));
}

}  // namespace BuiltInPopupTemplates
