#include "outgame/ui/popups/BuiltInPopupTemplates.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "assets/FetchablesKeys.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/platform/FileUtil.h"
#include "engine/templates/ObjectTemplate.h"

namespace BuiltInPopupTemplates {

namespace {

using Category = PopupDefinition::PopupCategory;

// The built-in catalogue, read once per catalogue path.
const engine::AssetCatalogue& BuiltInCatalogue() {
    static std::string path;
    static std::optional<engine::AssetCatalogue> catalogue;
    const std::string current = engine::AssetSystem::BuiltInCataloguePath();
    if (!catalogue || path != current) {
        catalogue = engine::AssetCatalogue::LoadFile(current);
        path = current;
    }
    return *catalogue;
}

}  // namespace

bool IsBuiltIn(Category category) {
    switch (category) {
        case Category::NetworkConnectionErrorPopup:
        case Category::CriticalErrorPopup:
        case Category::MaintenancePopup:
        case Category::MaintenanceSmallPopup:
        case Category::ApplicationInitializeFailedPopup:
        case Category::YesNoSelectionPopup:
            return true;
        default:
            return false;
    }
}

std::shared_ptr<engine::ObjectTemplate> Load(Category category) {
    const std::string address = FetchablesKeys::GetPopupAddress(category);
    const engine::AssetEntry* entry = BuiltInCatalogue().Find(address);
    if (!entry) throw std::runtime_error("the built-in content has no template at '" + address + "'");
    const std::string file = engine::AssetSystem::BuiltInContentRoot() + "/" + entry->file;
    std::string error;
    std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(file, &error);
    if (!bytes) throw std::runtime_error("the built-in file '" + file + "' cannot be read: " + error);
    const std::string name(EnumExtensions::GetName(category));
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(name, *bytes));
}

}  // namespace BuiltInPopupTemplates
