#pragma once
// The kind table of the regular monsters' behaviours: one entry per behaviour kind (1-42), each
// {kind, factory, requirements}. A kind without a class yet has no factory. The requirements say
// what a monster row of the kind must hold for its behaviour: whether it needs its attack row (the
// attack of its kind and zako_action_id), the sub-attack rows of that row and what each must
// name, the versatile fields of the monster row and of the attack row the behaviour reads with
// their admissible ranges, the colon-string entries it reads, and the catalogue kinds it lends
// with their default pool counts.
//
// The validator checks the regular-monster rows (categories Common and EliteZako) a quest names
// at its preload: an unmet requirement, or a kind of 1-42 without a class, is an error naming the
// enemy id, the kind and the field, and refuses the quest start; a kind of 0 or above 42 gives a
// monster that stands still, with one warning.
//
// Adding a kind: its folder under zako/ with its class and its Requirements(), and its line in
// EnemyZakoProcessTable.cpp.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "masterdata/definitions/EnemyZakoProcessDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace KorvoMasterData {
class MasterEnemy;
class MasterEnemyAttack;
}  // namespace KorvoMasterData
class EnemyZakoProcessBase;
namespace engine {
class GameObject;
}

// An integer column a behaviour reads, with its admissible range (both ends included).
template <class Row>
struct EnemyZakoColumnRange {
    const char* name;
    int Row::*column;
    int min;
    int max;
};
using EnemyZakoMonsterField = EnemyZakoColumnRange<KorvoMasterData::MasterEnemy>;
using EnemyZakoAttackField = EnemyZakoColumnRange<KorvoMasterData::MasterEnemyAttack>;

// The index-th colon-separated entry of a row's versatile_string_value: an integer within range.
// ifStringGiven: checked only when the row has a versatile_string_value (a row without one reads
// zeros).
struct EnemyZakoColonEntry {
    enum class Row : int { Monster = 0, Attack = 1 };
    Row row;
    int index;
    int min;
    int max;
    bool ifStringGiven = false;
};

// The index-th row of the attack row's sub_attack_ids, with the fields it must hold; assetLent:
// the behaviour lends its object by the row's attack_asset_id, which must then name a catalogue
// kind when it is not empty.
struct EnemyZakoSubAttack {
    int index;
    std::vector<EnemyZakoAttackField> fields;
    bool assetLent = false;
};

// A component the monster's own template must carry: its class name and the test on an object
// made from the template.
struct EnemyZakoTemplateComponent {
    const char* name = nullptr;
    bool (*has)(const engine::GameObject& monster) = nullptr;
};

// A catalogue kind the behaviour lends, with its default pool count.
struct EnemyZakoLentKind {
    IngameManagerDefs::LoadedObjects kind;
    int defaultCount;
};

struct EnemyZakoProcessRequirements {
    bool needsAttackRow = false;
    // The behaviour lends its object by the attack row's attack_asset_id (see assetLent).
    bool attackAssetLent = false;
    // The kind the behaviour lends for its attack row when the row's attack_asset_id is empty; a
    // kind the row names instead must be driven by the same class. None: no such object.
    IngameManagerDefs::LoadedObjects attackAsset = IngameManagerDefs::LoadedObjects::None;
    std::vector<EnemyZakoSubAttack> subAttacks;
    std::vector<EnemyZakoMonsterField> monsterFields;
    std::vector<EnemyZakoAttackField> attackFields;
    std::vector<EnemyZakoColonEntry> colonEntries;
    std::vector<EnemyZakoLentKind> lentKinds;
    EnemyZakoTemplateComponent templateComponent;
};

struct EnemyZakoProcessEntry {
    using Factory = std::shared_ptr<EnemyZakoProcessBase> (*)();
    EnemyZakoProcessDefs::Kind kind;
    // None while the kind has no class.
    Factory factory = nullptr;
    EnemyZakoProcessRequirements requirements = {};
};

class EnemyZakoProcess {
  public:
    using Kind = EnemyZakoProcessDefs::Kind;
    static constexpr int MaxKind = 42;

    // The factory of class T.
    template <class T>
    static std::shared_ptr<EnemyZakoProcessBase> New() {
        return std::make_shared<T>();
    }

    // Kinds 1-42 in ascending order.
    static const std::vector<EnemyZakoProcessEntry>& Entries();
    // The entry of a kind of 1-42, else none.
    static const EnemyZakoProcessEntry* FindEntry(Kind kind);
    // A new behaviour of the kind's class; none for a kind without one (0, above 42, not built).
    static std::shared_ptr<EnemyZakoProcessBase> CreateProcesser(Kind kind);
    static bool IsExistProcesser(Kind kind);
    // Kind 2 (MoveStraight) lives on the flying-enemy layer.
    static bool IsFlyingEnemyProcess(Kind kind) { return kind == Kind::MoveStraight; }

    // --- Validation.
    // The first unmet requirement of a monster row of its kind ("enemy 104 (PoisonCobra):
    // zako_action_id 1 names no attack row"), none when the row is fit. attack is its attack row
    // (none when it has none). Kinds 0 and above 42 are fit here.
    static std::optional<std::string> Check(const KorvoMasterData::MasterEnemy& row,
                                            const KorvoMasterData::MasterEnemyAttack* attack);
    // The same against a given entry.
    static std::optional<std::string> Check(const EnemyZakoProcessEntry& entry,
                                            const KorvoMasterData::MasterEnemy& row,
                                            const KorvoMasterData::MasterEnemyAttack* attack);
    // The first field of an attack row outside its range ("<where>speed 0 is outside [1, 5]").
    static std::optional<std::string> CheckAttackFields(const KorvoMasterData::MasterEnemyAttack& row,
                                                        const std::vector<EnemyZakoAttackField>& fields,
                                                        const std::string& where);
    // The component the row's template lacks ("enemy 131 (EvilStar): its template has no
    // EnemyAttackEvilStarWallBouns"), none when it has it or the kind needs none. monster: an
    // object made from the row's template, none when it has no template.
    static std::optional<std::string> CheckTemplate(const KorvoMasterData::MasterEnemy& row,
                                                    const engine::GameObject* monster);
    // The warning for a row whose monster stands still (kind 0 or above 42), else none.
    static std::optional<std::string> StandStillWarning(const KorvoMasterData::MasterEnemy& row);

    // --- Pools.
    // The catalogue kinds the entries lend, each once with the largest of its counts, in the order
    // first met (the quest's preload warms a pool of each).
    static std::vector<EnemyZakoLentKind> CollectLentKinds(
        std::span<const EnemyZakoProcessEntry* const> entries);
};
