/*
 * Compares what a class says about itself with the generated tables and the catalogue, and answers
 * with the first disagreement as text. The process check runs in both directions between kinds and
 * rows; the component check looks at the catalogue entry first and then follows the declared bases
 * one step at a time.
 */
#include "ingame/catalogue/LoadingTargetChecks.h"

#include <algorithm>

#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/IngameManagerBase.h"

// Looks the rows up by table name; an unknown name throws from ProcessClassRows and is not
// reported as text.
std::string CheckProcessRegistration(std::string_view table, std::string_view processClass,
                                     std::span<const SkillDefs::Kind> kinds) {
    return CheckProcessRegistration(table, processClass, kinds, ProcessClassRows(table));
}

std::string CheckProcessRegistration(std::string_view table, std::string_view processClass,
                                     std::span<const SkillDefs::Kind> kinds,
                                     std::span<const LoadingTargetDefs::ProcessClassRow> rows) {
    const std::string who = std::string(processClass) + " in " + std::string(table) + ": ";
    for (SkillDefs::Kind kind : kinds) {
        // Takes the first row of the kind, the same one ClassesOf keeps for the skill lookups.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.kind == kind; });
        if (row == rows.end()) return who + "registers " + NameOf(kind) + ", which the table gives no class";
        if (row->processClass != processClass)
            return who + "registers " + NameOf(kind) + ", whose class is " + std::string(row->processClass);
    }
    // The reverse direction: if the table gives the class kinds 1 and 2 and it registers only 1,
    // the loop above passes and this one reports 2.
    for (const LoadingTargetDefs::ProcessClassRow& row : rows)
        if (row.processClass == processClass &&
            std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end())
            return who + "does not register " + NameOf(row.kind) + ", which the table gives it";
    return {};
}

std::string CheckComponentRegistration(IngameManagerDefs::LoadedObjects kind, std::string_view componentClass,
                                       std::span<const std::string_view> classBases,
                                       std::span<const LoadingTargetDefs::ComponentBaseRow> bases) {
    const std::string who = std::string(componentClass) + " for " + NameOf(kind) + ": ";
    const IngameCommonResource* entry = IngameManagerBase::IngameCommonResources().Find(kind);
    if (!entry) return who + "the catalogue has no template for the kind";
    if (entry->componentType != componentClass)
        return who + "the catalogue gives the component type " + std::string(entry->componentType);
    // Each declared base must be the direct base of the type before it, so no level can be
    // skipped. The walk ends with the declared list: an empty list checks no bases, and bases
    // further up are not reported.
    std::string_view type = componentClass;
    for (std::string_view declared : classBases) {
        const auto row =
            std::find_if(bases.begin(), bases.end(), [&](const auto& r) { return r.type == type; });
        if (row == bases.end())
            return who + std::string(type) + " derives from " + std::string(declared) +
                   ", which the base table does not give it";
        // With A declaring B then C, and rows A to B and B to D, the first step passes and the
        // second reports that B derives from C while the table gives D.
        if (row->base != declared)
            return who + std::string(type) + " derives from " + std::string(declared) +
                   ", the base table gives " + std::string(row->base);
        type = declared;
    }
    return {};
}
