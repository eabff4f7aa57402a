#pragma once
// The registration table of the bosses: one line per boss enemy kind with its class, the address
// of its template (relative to "InGameEnemy/") and how the class is registered for the templates.
//
// The quest's preload checks every boss row (IsBossRow) its spawners
// and liches name: a kind without a line, or a template that carries another class, is an error
// naming table, row, kind, class and field; so are an attack order id without a row of the kind,
// special-attack thresholds without the special attack's row, and each attack row of the kind that
// the attack table refuses, whose ai_type is beyond 6 or short of its ai_move_params, or whose
// min_cool_time is above its max_cool_time; so is a boss spawner row that names another spawner
// its map has not (the snow mountain's crystals and geysers). The start is refused.
//
// Adding a boss: its folder under bosses/ with its class and its line in BossEnemyTable.cpp.
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "masterdata/definitions/EnemyDefs.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine
namespace KorvoMasterData {
class MasterEnemy;
class MasterEnemyAttack;
class MasterEnemySpawner;
}  // namespace KorvoMasterData
class EnemyManager;

using BossSpawnerRows = std::vector<const KorvoMasterData::MasterEnemySpawner*>;

struct BossEnemyEntry {
    using Register = void (*)(engine::ComponentRegistry&);
    // The boss's spawner row against the spawner rows of its map: the first unmet requirement.
    using CheckSpawner = std::optional<std::string> (*)(const KorvoMasterData::MasterEnemySpawner& spawner,
                                                        const BossSpawnerRows& mapSpawners);
    EnemyDefs::Kind kind;
    const char* className;
    // Relative to "InGameEnemy/".
    const char* templateAddress;
    Register registerClass;
    // The class exactly (not a class derived from it).
    const std::type_info& classType;
    // The class its attack rows are checked against: the family's base for the city bosses.
    const char* attackClass;
    // None for a class that reads no other spawner.
    CheckSpawner checkSpawner = nullptr;
};

class BossEnemyTable {
  public:
    static const std::vector<BossEnemyEntry>& Entries();
    // None for a kind without a line.
    static const BossEnemyEntry* Find(EnemyDefs::Kind kind);
    static void RegisterComponents(engine::ComponentRegistry& registry);
    // A row of a boss category (not Common, not EliteZako) without a regular monster's behaviour
    // (admin and slave bosses with a zako_ai_kind are played by the regular monsters' family).
    static bool IsBossRow(const KorvoMasterData::MasterEnemy& row);

    // The first unmet requirement of a boss row, none when it is fit. `copy` is an instance of the
    // kind's loaded template (none when it has none loaded).
    static std::optional<std::string> Check(const KorvoMasterData::MasterEnemy& row,
                                            const EnemyManager& tables, const engine::GameObject* copy);
    // The first unmet requirement of the boss spawners among the spawner rows of one map.
    static std::optional<std::string> CheckSpawners(const BossSpawnerRows& mapSpawners,
                                                    const EnemyManager& tables);
    // The same for one of its attack rows; bossUsesBulletPool: the boss row's using_bullet_pool is 1.
    static std::optional<std::string> CheckAttackRow(const KorvoMasterData::MasterEnemyAttack& row,
                                                     const char* bossClass, bool bossUsesBulletPool = true);
};
