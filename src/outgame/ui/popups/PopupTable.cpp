/*
 * Keeps the popup entries in registration order, one per category, and finds them by linear scan.
 */
#include "outgame/ui/popups/PopupTable.h"

#include <stdexcept>

#include "core/utility/EnumExtensions.h"

// The duplicate check precedes any change, so a throw leaves the table as it was, and Register has
// not yet touched the registry.
void PopupTable::Add(PopupDefinition::PopupCategory category, std::string typeName, SampleParam sample) {
    if (Find(category))
        throw std::logic_error("the popup " + std::string(EnumExtensions::GetName(category)) +
                               " is registered twice");
    entries_.push_back({category, std::move(typeName), std::move(sample)});
}

// The pointer leads into entries_, so a later Add may invalidate it.
const PopupTableEntry* PopupTable::Find(PopupDefinition::PopupCategory category) const {
    for (const PopupTableEntry& entry : entries_)
        if (entry.category == category) return &entry;
    return nullptr;
}

const PopupTableEntry* PopupTable::Find(std::string_view name) const {
    for (const PopupTableEntry& entry : entries_)
        if (EnumExtensions::GetName(entry.category) == name) return &entry;
    return nullptr;
}
