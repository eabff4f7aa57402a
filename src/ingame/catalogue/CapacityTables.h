#pragma once
// The arithmetic of the capacity tables: kind -> capacity in order of first entry.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ingame/catalogue/IngameManagerBase.h"

namespace capacity_tables {

using Table = IngameManagerBase::CapacityTable;
using Pair = IngameManagerBase::Pair;

// Every kind once, with factor x the sum of its counts (a kind carries one count wherever the
// loading targets name it, so this is count x occurrences).
Table SumByKind(std::span<const Pair> pairs, int factor = 1);
// Adds every entry of `extra` to `table`: new kinds follow in their order, a kind in both gets the
// sum of its capacities.
void AddTable(Table& table, const Table& extra);
// The capacity of a kind in the table, or 0.
int CapacityOf(const Table& table, IngameManagerDefs::LoadedObjects kind);
// basePath + "/" + the catalogue address of the kind.
std::string ObjectPath(std::string_view basePath, IngameManagerDefs::LoadedObjects kind);

}  // namespace capacity_tables
