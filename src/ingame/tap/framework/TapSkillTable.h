#pragma once
// The registration table of the tap-skill classes: per kind, its process class with the factory,
// the catalogue kind of its aiming sign (none for a kind without one), the form in which the
// player's start hands it its values and registers its record for the peers (the forms of the
// table of the cast's start), the versatile positions its classes read and the pooled attack
// objects its process lends (one attack-object table of their own, with that family's checks).
// The pools and sounds a class reserves (RESERVED_ATTACK, RESERVED_SE) are its rows of
// loading.table. Player::TapSkillTypesByKind is built from it. Adding a kind is one folder and
// one line in TapSkillTable.cpp, which also gives the kind's replay of a peer's cast record (the
// caster's voice and the attack power the replayed process takes; the record fields it reads
// follow the record form).
//
// Checks, each refusing with TapSkillTableError naming what is wrong:
// - CheckAtStart: a kind registered twice, a kind without a replay, a class the process table of
// loading.table
//   ("Player.tapSkillTypesByKind") disagrees with, a sign kind whose catalogue component is no
//   TapSkillSignObject; and the attack objects' own start check;
// - CheckQuestKinds: a deck slot whose character's tap skill has no master_tap_skills row or no
//   class (naming slot, character and kind);
// - CheckMasterRows: a level-1 effect row of a registered kind that lacks a versatile position its
//   class reads or a sub-effect it requires (naming row, class and position); and the attack
//   objects' own row check.
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

struct InitialPlayerParamNetworkObject;
class MasterDataManager;
class SkillManager;
class TapSkillProcessBase;

class TapSkillTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TapSkillTable {
  public:
    using Kind = SkillDefs::Kind;
    using Reader = SkillProcessTable::Reader;
    using VersatilePosition = SkillProcessTable::VersatilePosition;
    // What the process is set up with: the caster's attack power and shield damage rate with the
    // cast angle (Base), the attack power without shield damage (BaseWithoutShield), or that with
    // the heal angle, toward the partner AI's target (HealAim).
    enum class SetupForm : int { Base = 0, BaseWithoutShield = 1, HealAim = 2 };
    // What the cast record carries besides the caster's centre: the setup's angle, or no angle for
    // a kind whose process does not aim (sub-position zero in both), or the angle with the point
    // the sign aimed at as sub-position, which the process is also handed (zero: no sign shown).
    enum class RecordForm : int { CentreAndAngle = 0, CentreOnly = 1, CentreAngleAndSignPosition = 2 };
    // The attack power a replayed cast's process takes: none (only the caster's own objects damage
    // enemies), or the caster's current attack power on this device (the heals).
    enum class ReplayPower : int { None = 0, CasterAttackPower = 1 };
    struct Replay {
        // None: the cast plays no voice.
        KorvoAudioDefinition::InGameCharacterVoice::Kind voice;
        ReplayPower power = ReplayPower::None;
    };
    // Adds the class's component to a new cast object; null when the object refuses it.
    using Factory = TapSkillProcessBase* (*)(engine::GameObject& castObject);
    template <class T>
    static TapSkillProcessBase* New(engine::GameObject& castObject) {
        return castObject.AddComponent<T>();
    }

    struct Entry {
        std::string_view className;
        Kind kind;
        Factory factory;
        // None: the kind shows no sign on a long push.
        IngameManagerDefs::LoadedObjects sign;
        SetupForm setup;
        RecordForm record;
        std::vector<VersatilePosition> versatile;
        // The pooled objects the process lends (their own attack-object table lines).
        std::vector<AttackObjectTable::Entry> objects;
        // The sub-effect rows the level-1 row must carry.
        std::vector<AttackObjectTable::SubEffectPosition> subEffects = {};
        // How a peer's cast record of the kind is replayed here.
        std::optional<Replay> replay = std::nullopt;

        std::span<const LoadingTarget::Pair> ReservedAttack() const;
        // The pool the line of ReservedAttack reserves for the object (1 when it names none).
        int ReservedCount(IngameManagerDefs::LoadedObjects object) const;
        std::span<const LoadingTarget::SoundKind> ReservedSe() const;
    };

    explicit TapSkillTable(std::vector<Entry> entries);
    // The game's table.
    static const TapSkillTable& Default();

    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry of the kind, or null.
    const Entry* Find(Kind kind) const;
    // Kind -> process class.
    const std::map<Kind, std::string_view>& TypesByKind() const { return typesByKind_; }
    // The attack objects of every kind, as one attack-object table.
    const AttackObjectTable& AttackObjects() const { return attackObjects_; }

    void CheckAtStart(const engine::ComponentRegistry& registry) const;
    void CheckQuestKinds(const MasterDataManager& master,
                         std::span<const InitialPlayerParamNetworkObject> decks) const;
    void CheckMasterRows(const SkillManager& skills) const;

  private:
    std::vector<Entry> entries_;
    std::map<Kind, std::string_view> typesByKind_;
    AttackObjectTable attackObjects_;
};
