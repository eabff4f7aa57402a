#pragma once
// The checks a class that registers later runs against the tables of loading.table (its family's
// registration test calls them): each answers the disagreement, naming the class, or an empty
// text when the class agrees with the tables.
#include <span>
#include <string>
#include <string_view>

#include "ingame/catalogue/IngameCommonResources.h"
#include "ingame/catalogue/LoadingTarget.h"

// `processClass` registering for `kinds` in the process table named `table`: every kind's row
// names that class, and the class registers every kind the table gives it.
std::string CheckProcessRegistration(std::string_view table, std::string_view processClass,
                                     std::span<const SkillDefs::Kind> kinds);
std::string CheckProcessRegistration(std::string_view table, std::string_view processClass,
                                     std::span<const SkillDefs::Kind> kinds,
                                     std::span<const LoadingTargetDefs::ProcessClassRow> rows);

// `componentClass` registering as the component of the catalogue kind, deriving from
// `classBases` (its base, then the base's base, ...): the catalogue gives the kind that component
// type, and the base table gives the class those bases, as far as the class names them.
std::string CheckComponentRegistration(
    IngameManagerDefs::LoadedObjects kind, std::string_view componentClass,
    std::span<const std::string_view> classBases,
    std::span<const LoadingTargetDefs::ComponentBaseRow> bases = LoadingTargetDefs::kComponentBases);
