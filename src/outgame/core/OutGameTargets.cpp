/*
 * Looks up whether a screen or popup can be opened, in the tables as they stand at the moment of
 * the call. OpenPopup runs HasPopup first, so an unknown popup ends in the warning and never
 * reaches the popup manager. For screens there is just the check: the caller makes the switch
 * itself.
 */
#include "outgame/core/OutGameTargets.h"

#include <string>

#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"

namespace {

void WarnMissing(std::string_view tag, std::string_view kind, std::string_view name) {
    engine::Debug::LogWarning("[" + std::string(tag) + "] The " + std::string(kind) + " " +
                              std::string(name) + " is not registered yet: nothing opens");
}

}  // namespace

bool OutGameTargets::HasScreen(std::string_view tag, OutGameManagerDefs::MenuCategory category) {
    if (OutGameScreenTable::FindInstalled(category)) return true;
    WarnMissing(tag, "screen", EnumExtensions::GetName(category));
    return false;
}

bool OutGameTargets::HasPopup(std::string_view tag, PopupDefinition::PopupCategory category) {
    const PopupTable* table = Installed<const PopupTable>::Get();
    // A table that is not installed counts like one without the category: both give the warning.
    if (table && table->Find(category)) return true;
    WarnMissing(tag, "popup", EnumExtensions::GetName(category));
    return false;
}

void OutGameTargets::OpenPopup(std::string_view tag, PopupDefinition::PopupCategory category,
                               std::shared_ptr<OutGamePopupParamBase> param) {
    if (!HasPopup(tag, category)) return;
    // Without a popup manager the request ends with no warning.
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(category, std::move(param));
}
