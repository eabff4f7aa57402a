#pragma once
// The registration table of the item-skill process classes: per class, the item kinds it runs,
// the versatile positions its ExtraParam reads (with the sub-effects it names), its own
// RESERVED_SE and RESERVED_ATTACK, and its factory, none while the class's process is not built.
// ItemSkillProcesser::ProcessTypesByKind is built from it. Adding an item is one folder and one
// line in ItemSkillProcessTable.cpp.
//
// Checks, each refusing with ItemSkillProcessTableError naming what is wrong:
// - CheckAtStart: a kind registered twice, or a class that the process table of loading.table
//   ("ItemSkillProcesser.ProcessTypesByKind") disagrees with;
// - CheckMasterRows: a level-1 effect row of a registered kind whose versatile string lacks a
//   position its class reads (naming row, class and index).
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
class GameObject;
}
class ItemSkillProcessBase;
class SkillManager;

class ItemSkillProcessTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ItemSkillProcessTable {
  public:
    using Kind = SkillDefs::Kind;
    using Reader = SkillProcessTable::Reader;
    using VersatilePosition = SkillProcessTable::VersatilePosition;
    // Adds the class's component to the player's object; null when the object refuses it.
    using Factory = ItemSkillProcessBase* (*)(engine::GameObject& playerObject);

    struct Entry {
        std::string_view className;
        std::vector<Kind> kinds;
        std::vector<VersatilePosition> versatile;
        // The sub-effect rows the class names by index (not required of the rows).
        std::vector<std::string_view> subEffects;
        std::span<const LoadingTarget::SoundKind> reservedSe;
        std::span<const LoadingTarget::Pair> reservedAttack;
        // None: the class has no process yet.
        Factory factory = nullptr;
    };

    explicit ItemSkillProcessTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    static const ItemSkillProcessTable& Default();

    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry serving the kind, or null.
    const Entry* Find(Kind kind) const;

    void CheckAtStart() const;
    void CheckMasterRows(const SkillManager& skills) const;

  private:
    std::vector<Entry> entries_;
};

// Reads one versatile position as its reader says (Int: the integer; Rate: / 10000; RateFrames:
// a rate in seconds x 60); 0 for a position missing or not an integer.
float ReadItemVersatile(const MasterDataParamReaders::ColonParamsParser* versatile,
                        const ItemSkillProcessTable::VersatilePosition& position);
