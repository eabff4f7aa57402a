#pragma once
// The registration table of the item-skill process classes: per class, the item kinds it runs,
// the versatile positions its ExtraParam reads (with the sub-effects it names), its own
// RESERVED_SE and RESERVED_ATTACK, its factory (none while the class's process is not built) and
// the pooled field objects it lends (one attack-object table of their own, with that family's
// checks). ItemSkillProcesser::ProcessTypesByKind is built from it. Adding an item is one folder
// and one line in ItemSkillProcessTable.cpp.
//
// Checks, each refusing with ItemSkillProcessTableError naming what is wrong:
// - CheckAtStart: a kind registered twice, or a class that the process table of loading.table
//   ("ItemSkillProcesser.ProcessTypesByKind") disagrees with;
// - CheckMasterRows: a level-1 effect row of a registered kind whose versatile string lacks a
//   position its class reads (naming row, class and index), a sub-effect one of its field
//   objects requires (naming row, object class and index), or what the class's own row check
//   refuses (the drink: a buff id without its buff and effect-set rows).
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace KorvoMasterData {
class MasterSkillEffect;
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
    template <class T>
    static ItemSkillProcessBase* New(engine::GameObject& playerObject);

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
        // The pooled field objects the process lends (their own attack-object table lines).
        std::vector<AttackObjectTable::Entry> objects{};
        // The class's own refusal of a level-1 row (empty: accepted); none when it has no rule.
        std::string (*checkRow)(const SkillManager& skills,
                                const KorvoMasterData::MasterSkillEffect& row) = nullptr;
    };

    explicit ItemSkillProcessTable(std::vector<Entry> entries);
    static const ItemSkillProcessTable& Default();

    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry serving the kind, or null.
    const Entry* Find(Kind kind) const;
    // The field objects of every class, as one attack-object table.
    const AttackObjectTable& AttackObjects() const { return attackObjects_; }

    void CheckAtStart() const;
    void CheckMasterRows(const SkillManager& skills) const;

  private:
    std::vector<Entry> entries_;
    AttackObjectTable attackObjects_;
};

template <class T>
ItemSkillProcessBase* ItemSkillProcessTable::New(engine::GameObject& playerObject) {
    return playerObject.template AddComponent<T>();
}

// Reads one versatile position as its reader says (Int: the integer; Rate: / 10000; RateFrames:
// a rate in seconds x 60); 0 for a position missing or not an integer.
float ReadItemVersatile(const MasterDataParamReaders::ColonParamsParser* versatile,
                        const ItemSkillProcessTable::VersatilePosition& position);
