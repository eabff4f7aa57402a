#pragma once
// The registration table of the attack-object kinds: per component class, the catalogue kinds it
// serves (each with the skill whose effect rows set it up), its bases, how it registers as a
// template component, how a spawner sets it up from a row, and the versatile positions and
// sub-effects it reads. One entry may serve several kinds (a skill's normal and evolved forms);
// the template address of each kind is the catalogue's. Adding a kind is one folder and one line
// in AttackObjectTable.cpp.
//
// Checks, each refusing with AttackObjectTableError naming what is wrong:
// - CheckAtStart: a kind registered twice (naming both classes), a class whose registered
//   component is not an AttackSkillObject, a class the catalogue or its base table disagrees with;
// - CheckPreload: a kind the quest loads whose template is missing (naming kind and class);
// - CheckMasterRows: a main effect row of a served skill that lacks a versatile position or a
//   sub-effect its class reads (naming table, row, class and position).
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
class ComponentRegistry;
}
class AttackSkillObject;
class IngameManagerBase;
class SkillManager;

class AttackObjectTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AttackObjectTable {
  public:
    using Kind = IngameManagerDefs::LoadedObjects;
    enum class Reader : int { Int = 0, Rate = 1, Text = 2 };

    struct Form {
        Kind kind;
        SkillDefs::Kind skillKind;
    };
    struct VersatilePosition {
        int index;
        std::string_view name;
        Reader reader;
    };
    struct SubEffectPosition {
        int index;
        std::string_view name;
    };
    // How a spawner sets the object up from the owner's id, attack power, shield-damage rate and
    // the row's level parameters.
    using SetupFromRow = std::function<void(AttackSkillObject& object, int playerId, float attackPower,
                                            float shieldDamageRate, const Skill::LevelParams& params)>;
    struct Entry {
        std::string_view className;
        // Its base, then the base's base, up to ActionObject.
        std::vector<std::string_view> classBases;
        std::vector<Form> forms;
        void (*registerComponent)(engine::ComponentRegistry& registry);
        SetupFromRow setupFromRow;
        std::vector<VersatilePosition> versatile;
        std::vector<SubEffectPosition> subEffects;
    };

    explicit AttackObjectTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    // The game's table.
    static const AttackObjectTable& Default();

    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry serving the kind, or null.
    const Entry* Find(Kind kind) const;

    void RegisterComponents(engine::ComponentRegistry& registry) const;
    void CheckAtStart(const engine::ComponentRegistry& registry) const;
    void CheckPreload(const IngameManagerBase& manager, std::span<const Kind> loadedKinds) const;
    void CheckMasterRows(const SkillManager& skills) const;

  private:
    std::vector<Entry> entries_;
};
