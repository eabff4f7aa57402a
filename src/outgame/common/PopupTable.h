#pragma once
// Every popup the client can open, keyed by its category: each entry names the component type
// on its template's root and makes a parameter record it opens with when nothing in particular
// is asked (the developer option and the sweep of every popup).
#include <memory>
#include <span>
#include <string_view>

#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupDefinition.h"

struct PopupTableEntry {
    PopupDefinition::PopupCategory category;
    std::string_view controllerType;
    std::shared_ptr<OutGamePopupParamBase> (*sampleParam)();
};

class PopupTable {
  public:
    static std::span<const PopupTableEntry> Entries();
    // nullptr for a category without a popup.
    static const PopupTableEntry* Find(PopupDefinition::PopupCategory category);
    // By the category's member name; nullptr when none is registered under it.
    static const PopupTableEntry* Find(std::string_view name);
};
