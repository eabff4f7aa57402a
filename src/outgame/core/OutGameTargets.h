#pragma once
// The screens and popups the header, the footer and the home screen open, reached only through
// the screen table and the popup table: a target that no library has registered yet opens nothing
// and logs one warning naming it, tagged by the asking class.
#include <memory>
#include <string_view>

#include "masterdata/definitions/OutGameManagerDefs.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupDefinition.h"

class OutGameTargets {
  public:
    // Whether the installed screen table holds the category; when not, the warning.
    static bool HasScreen(std::string_view tag, OutGameManagerDefs::MenuCategory category);
    // Whether the installed popup table holds the category; when not, the warning.
    static bool HasPopup(std::string_view tag, PopupDefinition::PopupCategory category);
    // PopupManager::OpenPopup when the popup is registered and a popup manager exists.
    static void OpenPopup(std::string_view tag, PopupDefinition::PopupCategory category,
                          std::shared_ptr<OutGamePopupParamBase> param);
};
