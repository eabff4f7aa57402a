/*
 * Stores the registered screens in a plain list, searched from the front by category or by name; a
 * missing entry is answered with nullptr.
 */
#include "outgame/core/OutGameScreenTable.h"

#include <stdexcept>

#include "core/utility/EnumExtensions.h"

void OutGameScreenTable::Add(OutGameScreenEntry entry) {
    // Refusing a second entry matters because Find returns the first match, so a duplicate would
    // never be reached.
    if (Find(entry.category))
        throw std::logic_error("the screen " + std::string(EnumExtensions::GetName(entry.category)) +
                               " is registered twice");
    entries_.push_back(std::move(entry));
}

const OutGameScreenEntry* OutGameScreenTable::Find(MenuCategory category) const {
    for (const OutGameScreenEntry& entry : entries_)
        if (entry.category == category) return &entry;
    return nullptr;
}

const OutGameScreenEntry* OutGameScreenTable::Find(std::string_view name) const {
    for (const OutGameScreenEntry& entry : entries_)
        if (EnumExtensions::GetName(entry.category) == name) return &entry;
    return nullptr;
}

const OutGameScreenEntry* OutGameScreenTable::FindInstalled(MenuCategory category) {
    // Without an installed table every category counts as unregistered, and the switch refuses it.
    const OutGameScreenTable* table = Installed<const OutGameScreenTable>::Get();
    return table ? table->Find(category) : nullptr;
}
