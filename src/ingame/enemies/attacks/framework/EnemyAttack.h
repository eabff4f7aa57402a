#pragma once
// The registration table of the boss attacks: one entry per attack kind with a process, {kind,
// class, factory, requirements}. The requirements say what a boss attack row of the kind must hold
// for its process: the row's fields with their ranges, the colon-string entries it reads (numbers
// with ranges, texts, catalogue kinds of an attack-object class, lent from their pools), the
// sub-attack rows, the class the row's attack_asset_id must name, and the boss class the process
// needs (none: any boss).
//
// The quest's preload checks every attack row of the quest's bosses against it: a kind without a
// process (FireBalls and ChasingWaterBalls name bullets, not processes), or a row missing what its
// kind reads, is an error naming table, row, kind, class and field, and refuses the start.
//
// Adding a kind: its folder under bosses/attacks/ with its process and its line in EnemyAttack.cpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingame/core/KindTable.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "masterdata/definitions/EnemyAttackDefs.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}
class EnemyAttackProcessSpineBossBase;

// The index-th entry of a row's versatile_string_value as its process reads it.
struct EnemyAttackColonEntry {
    enum class Read : int { Integer = 0, Text = 1, CatalogueKind = 2, Present = 3 };
    int index;
    // The field of the process the entry feeds, for errors.
    const char* name;
    Read read;
    // Integer: the admissible range, both ends included.
    int min = 0;
    int max = 0;
    // CatalogueKind: the class of the kind's line in the attack-object table, and the default pool
    // capacity the kind is lent from (0: not lent).
    const char* attackObjectClass = nullptr;
    int lentCount = 0;

    static EnemyAttackColonEntry Integer(int index, const char* name, int min, int max) {
        return {index, name, Read::Integer, min, max, nullptr, 0};
    }
    static EnemyAttackColonEntry Text(int index, const char* name) {
        return {index, name, Read::Text, 0, 0, nullptr, 0};
    }
    // Present, maybe empty.
    static EnemyAttackColonEntry Present(int index, const char* name) {
        return {index, name, Read::Present, 0, 0, nullptr, 0};
    }
    static EnemyAttackColonEntry CatalogueKind(int index, const char* name, const char* attackObjectClass,
                                               int lentCount) {
        return {index, name, Read::CatalogueKind, 0, 0, attackObjectClass, lentCount};
    }
};

// The colon-string entries a sub-attack row (at index, and with andLater every later one too) reads.
struct EnemyAttackSubColonEntries {
    int index;
    bool andLater;
    std::vector<EnemyAttackColonEntry> entries;
};

// The object a sub-attack row names by its attack_asset_id (defaultKind when it names none): a
// kind of attackObjectClass, lent from a pool this deep.
struct EnemyAttackSubAsset {
    int index;
    const char* attackObjectClass;
    IngameManagerDefs::LoadedObjects defaultKind;
    int lentCount;
};

struct EnemyAttackRequirements {
    std::vector<EnemyZakoAttackField> attackFields = {};
    std::vector<EnemyAttackColonEntry> colonEntries = {};
    std::vector<EnemyZakoSubAttack> subAttacks = {};
    // The attack-object class the row's attack_asset_id must name; none: not read.
    const char* attackAssetClass = nullptr;
    // The boss class the process needs (a class family's base for the city bosses); none: any boss.
    const char* bossClass = nullptr;
    // An empty attack_asset_id is fit too (the kind's default object, or none, is lent then).
    bool attackAssetMayBeEmpty = false;
    // The row's attack_asset_id (defaultAssetKind when it names none) is lent from a pool this deep;
    // 0: not lent.
    int attackAssetLentCount = 0;
    IngameManagerDefs::LoadedObjects defaultAssetKind = IngameManagerDefs::LoadedObjects::None;
    // The objects the process lends whatever its row, with their pool counts.
    std::vector<EnemyZakoLentKind> fixedLentKinds = {};
    // The kind every sub-attack row of subAttacks must have, which then meets that kind's
    // requirements; None: any row.
    EnemyAttackDefs::Kind subAttackKind = EnemyAttackDefs::Kind::None;
    // The sub-attack rows' colon entries.
    std::vector<EnemyAttackSubColonEntries> subAttackColonEntries = {};
    // sub_attack_ids holds at least this many ids, each naming a row.
    int minSubAttackCount = 0;
    // The process takes its bullets from pools prepared for the boss (its boss row's
    // using_bullet_pool must be 1).
    bool usesBulletPool = false;
    // Instead, the kind of each sub-attack row in the order of subAttacks.
    std::vector<EnemyAttackDefs::Kind> subAttackKindsInOrder = {};
    // The objects the sub-attack rows name.
    std::vector<EnemyAttackSubAsset> subAttackAssets = {};
};

struct EnemyAttackEntry {
    using Kind = EnemyAttackDefs::Kind;
    Kind kind;
    const char* className;
    std::unique_ptr<EnemyAttackProcessSpineBossBase> (*factory)();
    EnemyAttackRequirements requirements;
};

class EnemyAttack {
  public:
    using Kind = EnemyAttackDefs::Kind;
    using Table = KindTable<Kind, EnemyAttackProcessSpineBossBase>;

    static const std::vector<EnemyAttackEntry>& Entries();
    static const Table& Processes();
    // None for a kind without a process.
    static const EnemyAttackEntry* FindEntry(Kind kind);
    // A new, unbound process of the kind's class; none for a kind without one (None, 9, FireBalls).
    static std::shared_ptr<EnemyAttackProcessSpineBossBase> CreateProcesser(Kind kind);
    static bool IsExistProcesser(Kind kind);
    // A new, unbound process of the class of that name; none for a name no entry has.
    static std::shared_ptr<EnemyAttackProcessSpineBossBase> CreateProcesserByClassName(
        std::string_view className);
    // The catalogue kind a row's text names by its member name; none for None or no member.
    static std::optional<IngameManagerDefs::LoadedObjects> CatalogueKindOf(std::string_view name);

    // The first unmet requirement of a boss attack row ("master_enemy_attacks row 101 (StraightBullet,
    // EnemyAttackProcessStraightBullet): versatile_string_value entry 0 (AttackObjectID) ..."), none
    // when it is fit; bossClass is the class of the boss that attacks with it.
    static std::optional<std::string> Check(const KorvoMasterData::MasterEnemyAttack& row,
                                            const char* bossClass);
    static std::optional<std::string> Check(const EnemyAttackEntry& entry,
                                            const KorvoMasterData::MasterEnemyAttack& row,
                                            const char* bossClass);
    // The catalogue kinds a row of its kind lends, with their pool counts: the kinds its colon
    // entries and attack_asset_id name, and the process's own (none for a kind without a process).
    static std::vector<EnemyZakoLentKind> LentKinds(const KorvoMasterData::MasterEnemyAttack& row);
};
