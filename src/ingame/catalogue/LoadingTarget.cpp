/*
 * Turns the generated row arrays into lookups: maps from class name to objects or sounds, the rows
 * of a named process table, and a walk up the component base types. The maps are built on first
 * use and handed out by reference, and their spans point into the generated arrays.
 */
#include "ingame/catalogue/LoadingTarget.h"

#include <string>

#include "core/errors/StandardErrors.h"

namespace {

// The member pointer picks the column to map. For a repeated class the last row wins, unlike
// ClassesOf, which keeps the first.
template <class Row, std::size_t N, class Value>
std::unordered_map<std::string_view, Value> ByClass(const Row (&rows)[N], Value Row::*value) {
    std::unordered_map<std::string_view, Value> table;
    for (const Row& row : rows)
        table.insert_or_assign(row.processClass, row.*value);
    return table;
}

}  // namespace

const std::unordered_map<std::string_view, std::span<const LoadingTarget::Pair>>&
LoadingTarget::attackTable() {
    static const auto table =
        ByClass(LoadingTargetDefs::kAttackTable, &LoadingTargetDefs::AttackTableRow::pairs);
    return table;
}

const std::unordered_map<std::string_view, std::span<const LoadingTarget::SoundKind>>&
LoadingTarget::seTable() {
    static const auto table = ByClass(LoadingTargetDefs::kSeTable, &LoadingTargetDefs::SeTableRow::sounds);
    return table;
}

std::span<const LoadingTargetDefs::ProcessClassRow> ProcessClassRows(std::string_view table) {
    for (const LoadingTargetDefs::ProcessClassTable& t : LoadingTargetDefs::kProcessClassTables)
        if (t.name == table) return t.rows;
    // An unknown name throws instead of giving an empty span, which could pass for a table without
    // rows.
    throw KeyNotFoundException("no process table " + std::string(table));
}

bool IsComponentTypeOf(std::string_view type, std::string_view base,
                       std::span<const LoadingTargetDefs::ComponentBaseRow> bases) {
    // Each step moves one base up; the generator refuses a chain that returns to its start, and a
    // planted table is bounded by its size.
    for (std::size_t steps = 0; steps <= bases.size(); ++steps) {
        // Compared before the base is looked up, so a type matches itself even without a row. With
        // rows A to B and B to C, steps 0, 1 and 2 compare A, B and C, which is why the loop bound
        // includes the size.
        if (type == base) return true;
        std::string_view next;
        for (const LoadingTargetDefs::ComponentBaseRow& row : bases)
            if (row.type == type) next = row.base;
        if (next.empty()) return false;
        type = next;
    }
    return false;
}
