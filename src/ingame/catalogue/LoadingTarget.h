#pragma once
// The tables of the battle's classes by class name, generated from content/masterdata/loading.table:
// LoadingTarget's attackTable (a class's catalogue objects with the instances it needs at once, in
// row order) and seTable (the player sounds a class and its objects play), the process tables
// (which class runs each skill kind) and the base type of each component type. Built once and
// never changed. A class without a row has no objects and no sounds; base classes are not consulted.
#include <span>
#include <string_view>
#include <unordered_map>

#include "masterdata/definitions/LoadingTargetDefsTables.gen.h"

class LoadingTarget {
  public:
    using Pair = LoadingTargetDefs::LoadedObjectCount;
    using SoundKind = KorvoAudioDefinition::InGamePlayerSoundDefs::Kind;

    // class -> its (kind, count) pairs; the arrays are the table's own.
    static const std::unordered_map<std::string_view, std::span<const Pair>>& attackTable();
    // class -> its player sounds.
    static const std::unordered_map<std::string_view, std::span<const SoundKind>>& seTable();
};

// The rows of a process table by its name ("PlayerSkillProcesser.processTypesByKind",
// "Player.tapSkillTypesByKind", "ItemSkillProcesser.ProcessTypesByKind"); KeyNotFoundException
// naming a table that is none.
std::span<const LoadingTargetDefs::ProcessClassRow> ProcessClassRows(std::string_view table);

// Whether `type` is `base` or derives from it, by the base types of the table.
bool IsComponentTypeOf(
    std::string_view type, std::string_view base,
    std::span<const LoadingTargetDefs::ComponentBaseRow> bases = LoadingTargetDefs::kComponentBases);
