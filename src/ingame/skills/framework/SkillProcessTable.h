#pragma once
// The registration table of the skill-process classes: per class, the skill kinds it runs (its
// normal, evolved, assist-evolved and resonance forms, each with the sub-effects that form reads),
// its factory, and the versatile positions it reads. The pools and sounds a class reserves
// (RESERVED_ATTACK, RESERVED_SE) are its rows of loading.table, read through LoadingTarget; the
// host's kind table (PlayerSkillProcesser::ProcessTypesByKind) is built from this table. Adding a
// kind is one folder and one line in SkillProcessTable.cpp.
//
// Checks, each refusing with SkillProcessTableError naming what is wrong:
// - CheckAtStart: a kind registered twice (naming both classes), a class the process table of
//   loading.table disagrees with;
// - CheckQuestKinds: a kind without a class among each deck slot's weapon skill, the attack kinds
//   its character may learn and their evolved and assist-evolved forms (naming kind and character);
// - CheckMasterRows: a level row of a registered kind that lacks a versatile position its class or
//   its form reads or a required sub-effect, or a sub-effect row that lacks a versatile position its
//   class reads or carries versatile parameters where it must carry none, an offset position that is not
//   two integers around "/", or an integer below its position's least value (naming row, class and
//   position).
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

struct InitialPlayerParamNetworkObject;
class MasterDataManager;
class PlayerSkillProcessBase;
class SkillManager;

class SkillProcessTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SkillProcessTable {
  public:
    using Kind = SkillDefs::Kind;
    // Int: parsed integer; Rate: integer / 10000; RateFrames: a rate in seconds x 60; Text: as is;
    // Offset: a text of two integers around "/" or without "/" (VersatileOffset).
    enum class Reader : int { Int = 0, Rate = 1, RateFrames = 2, Text = 3, Offset = 4 };

    // An Int position may ask for a least value (a count a loop waits to reach).
    struct VersatilePosition {
        int index;
        std::string_view name;
        Reader reader;
        std::optional<int> minimum = std::nullopt;
    };
    // A sub-effect a form reads (EverySubEffect: each of the row's sub-effects), the versatile
    // positions its row must carry, whether the level rows must have it, and whether its row must
    // carry no versatile parameters at all (a class that counts the sub-effects carrying some).
    static constexpr int EverySubEffect = -1;
    struct SubEffectPosition {
        int index;
        std::string_view name;
        std::vector<VersatilePosition> versatile = {};
        bool required = true;
        bool withoutVersatile = false;
    };
    struct Form {
        Kind kind;
        // The sub-effects of the level rows this form reads.
        std::vector<SubEffectPosition> subEffects;
        // The versatile positions this form's level rows carry besides the class's own (a class
        // whose forms run in different modes).
        std::vector<VersatilePosition> versatile = {};
    };
    // Adds the class's component to the player's object; null when the object refuses it.
    using Factory = PlayerSkillProcessBase* (*)(engine::GameObject& playerObject);
    // The factory of a process class T.
    template <class T>
    static PlayerSkillProcessBase* New(engine::GameObject& playerObject) {
        return playerObject.AddComponent<T>();
    }
    struct Entry {
        std::string_view className;
        std::vector<Form> forms;
        Factory factory;
        std::vector<VersatilePosition> versatile;

        // The class's pools with their counts and its player sounds (its loading.table rows).
        std::span<const LoadingTarget::Pair> ReservedAttack() const;
        std::span<const LoadingTarget::SoundKind> ReservedSe() const;
        bool Serves(Kind kind) const;
    };

    explicit SkillProcessTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    // The game's table.
    static const SkillProcessTable& Default();

    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry serving the kind, or null.
    const Entry* Find(Kind kind) const;

    void CheckAtStart() const;
    void CheckQuestKinds(const MasterDataManager& master,
                         std::span<const InitialPlayerParamNetworkObject> decks) const;
    void CheckMasterRows(const SkillManager& skills) const;

  private:
    std::vector<Entry> entries_;
};
