#pragma once
// The registration table of the enemy attack objects: one line per catalogue kind with its class,
// its template address (relative to "Assets/ProjectAssets/InGame/Common"), how its class is
// registered for the templates, whether it is lent from an attack pool (else made and destroyed),
// and the fields a master attack row that lends it must hold.
//
// The battle-start check of the attack rows: a row whose attack_asset_id names no catalogue kind,
// or names a registered kind and misses one of its fields, is an error naming the table, the row,
// the class and the field ("master_enemy_attacks row 1 (EnemyAttackPoisonCobraBullet): speed 0 is
// outside [1, 2147483647]").
//
// Adding a kind: its folder under attacks/ and its line in EnemyAttackObjectTable.cpp.
#include <optional>
#include <string>
#include <vector>

#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class ComponentRegistry;
}
class ObjectPools;

struct EnemyAttackObjectEntry {
    using Register = void (*)(engine::ComponentRegistry&);
    IngameManagerDefs::LoadedObjects kind;
    const char* className;
    const char* templateAddress;
    Register registerClass;
    bool pooled;
    std::vector<EnemyZakoAttackField> fields;
};

class EnemyAttackObjectTable {
  public:
    static const std::vector<EnemyAttackObjectEntry>& Entries();
    // The line of a kind; none when the kind has none.
    static const EnemyAttackObjectEntry* Find(IngameManagerDefs::LoadedObjects kind);
    // Every class of the table, for the templates.
    static void RegisterComponents(engine::ComponentRegistry& registry);
    // The first unmet requirement of a row, none when it is fit (an empty attack_asset_id is fit).
    static std::optional<std::string> Check(const KorvoMasterData::MasterEnemyAttack& row);
    // The row and its sub-attack rows, in that order.
    static std::optional<std::string> CheckWithSubAttacks(const KorvoMasterData::MasterEnemyAttack& row);
};
