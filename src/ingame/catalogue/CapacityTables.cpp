/*
 * Sums and merges lists of kind and capacity pairs, and looks up a kind's capacity or catalogue
 * path. The lists stay in order of first entry, so lookups scan them linearly, and the two
 * builders append a kind when the scan misses it.
 */
#include "ingame/catalogue/CapacityTables.h"

#include <algorithm>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"

namespace capacity_tables {

namespace {

Table::iterator Find(Table& table, IngameManagerDefs::LoadedObjects kind) {
    return std::find_if(table.begin(), table.end(),
                        [kind](const auto& entry) { return entry.first == kind; });
}

}  // namespace

Table SumByKind(std::span<const Pair> pairs, int factor) {
    Table table;
    for (const auto& [kind, count] : pairs) {
        const auto found = Find(table, kind);
        // The scan runs again for each pair because appending may move the entries. With factor 3,
        // the pairs A 2, B 1, A 2 give A 12 and B 3.
        if (found == table.end())
            table.emplace_back(kind, count * factor);
        else
            found->second += count * factor;
    }
    return table;
}

void AddTable(Table& table, const Table& extra) {
    for (const auto& [kind, capacity] : extra) {
        const auto found = Find(table, kind);
        if (found == table.end())
            table.emplace_back(kind, capacity);
        else
            found->second += capacity;
    }
}

int CapacityOf(const Table& table, IngameManagerDefs::LoadedObjects kind) {
    const auto found =
        std::find_if(table.begin(), table.end(), [kind](const auto& entry) { return entry.first == kind; });
    return found == table.end() ? 0 : found->second;
}

std::string ObjectPath(std::string_view basePath, IngameManagerDefs::LoadedObjects kind) {
    const IngameCommonResource* entry = IngameManagerBase::IngameCommonResources().Find(kind);
    // Tested before the address is read, because a kind without an entry gives a null pointer
    // here.
    if (!entry) throw KeyNotFoundException("The catalogue has no address for " + NameOf(kind));
    return std::string(basePath) + "/" + std::string(entry->address);
}

}  // namespace capacity_tables
