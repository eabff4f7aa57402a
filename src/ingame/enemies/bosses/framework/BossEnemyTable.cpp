/*
 * Ties each boss enemy kind to its C++ class and template, and tests the master data against that
 * table. RegisterComponents walks the table to make the classes known to the template loader.
 * Check then takes one enemy row and an instance of its template, and goes from the table line
 * through the class and the action ids down to each attack row, which it hands to CheckAttackRow.
 * CheckSpawners does the same for the spawner rows of one map. The checks stop at the first unmet
 * requirement and return its text; an empty optional means that nothing was found.
 */
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"

#include <algorithm>
#include <type_traits>

#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/big/CityBoss/EnemySpineBigBossCityBossBase.h"
#include "ingame/enemies/bosses/big/FireLastBoss/EnemySpineBigBossFireLastBoss.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/bosses/big/WoodBear/EnemySpineBigBossWoodBear.h"
#include "ingame/enemies/bosses/big/WoodDungeonBoss/EnemySpineBigBossWoodDungeonBoss.h"
#include "ingame/enemies/bosses/framework/EnemyAIMoveProcessers.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/bosses/middle/Archer/EnemySpineMiddleBossArcher.h"
#include "ingame/enemies/bosses/middle/Beam/EnemySpineMiddleBossBeam.h"
#include "ingame/enemies/bosses/middle/Bomber/EnemySpineMiddleBossBomber.h"
#include "ingame/enemies/bosses/middle/FireDragon/EnemySpineMiddleBossFireDragon.h"
#include "ingame/enemies/bosses/middle/GrowEgg/EnemySpineMiddleBossGrowEgg.h"
#include "ingame/enemies/bosses/middle/Gunner/EnemySpineMiddleBossGunner.h"
#include "ingame/enemies/bosses/middle/Lich/EnemySpineMiddleBossLich.h"
#include "ingame/enemies/bosses/middle/Monk/EnemySpineMiddleBossMonk.h"
#include "ingame/enemies/bosses/middle/SnowMtBossCrystal/EnemySpineMiddleBossSnowMtBossCrystal.h"
#include "ingame/enemies/bosses/middle/Steeltitan/EnemySpineMiddleBossSteeltitan.h"
#include "ingame/enemies/bosses/middle/WaterDragon/EnemySpineMiddleBossWaterDragon.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {

using Kind = EnemyDefs::Kind;
using MoveAIType = EnemyAIDefinitionDefs::MoveAIType;
// Upper end of the ai_type range that CheckAttackRow accepts. It relies on F having the highest
// value in MoveAIType; a type added after it would be refused until this line follows.
constexpr int kMaxAIType = static_cast<int>(MoveAIType::F);

// Each class gets its own instance of this function, and so its own address, which
// RegisterComponents uses to tell whether a class was already registered.
template <class T>
void RegisterBoss(engine::ComponentRegistry& registry) {
    registry.Register<T>(T::kTypeName);
}

// A city boss: the name of its spawn file.
template <class T>
void RegisterCityBoss(engine::ComponentRegistry& registry) {
    // Registering the field lets a template fill it in; Check later reads the value from the
    // template's copy to find the spawn file.
    registry.Register<T>(T::kTypeName, engine::ComponentFields<T>().Field("randomBuleltSpawnDataFile",
                                                                          &T::randomBuleltSpawnDataFile));
}

// A class that reads other spawners of its map checks its spawner row against them.
template <class T>
constexpr BossEnemyEntry::CheckSpawner SpawnerCheckOf() {
    // Tests at compile time whether the class has a CheckSpawner, inherited ones included. The
    // null returned otherwise makes CheckSpawners pass over the class's spawners.
    if constexpr (requires { &T::CheckSpawner; })
        return &T::CheckSpawner;
    else
        return nullptr;
}

// Builds one table line from the class alone, so name, registration and type cannot disagree. The
// city branch names the shared base as attackClass, letting one set of attack rows rules serve the
// whole family, and leaves checkSpawner at its null default. The entry keeps a reference to
// typeid(T), which stays valid until the program ends.
template <class T>
BossEnemyEntry Line(Kind kind, const char* templateAddress) {
    if constexpr (std::is_base_of_v<EnemySpineBigBossCityBossBase, T>)
        return {kind,
                T::kTypeName,
                templateAddress,
                &RegisterCityBoss<T>,
                typeid(T),
                EnemySpineBigBossCityBossBase::kTypeName};
    else
        return {kind,      T::kTypeName, templateAddress,    &RegisterBoss<T>,
                typeid(T), T::kTypeName, SpawnerCheckOf<T>()};
}

// Prefix for Check's messages once the table line is found; a kind without a line has no class to
// name, so Check words that message itself.
std::string EnemyWhere(const KorvoMasterData::MasterEnemy& row, const char* className) {
    return "master_enemies row " + std::to_string(row.id) + " (" + NameOf(row.EnemyKind()) + ", " +
           className + "): ";
}

// The attack kind may have no entry in the attack table, so the lookup is tested before its class
// name is read.
std::string AttackWhere(const KorvoMasterData::MasterEnemyAttack& row) {
    const EnemyAttackEntry* entry = EnemyAttack::FindEntry(row.AttackKind());
    return "master_enemy_attacks row " + std::to_string(row.id) + " (" + NameOf(row.AttackKind()) + ", " +
           (entry ? entry->className : "no process") + "): ";
}

}  // namespace

const std::vector<BossEnemyEntry>& BossEnemyTable::Entries() {
    // Built on the first call and never changed afterwards, so the pointers that Find hands out
    // stay valid. A class may stand on several lines, one for each kind it plays, but a kind needs
    // a line of its own.
    static const std::vector<BossEnemyEntry> entries = {
        Line<EnemySpineBigBossBase>(Kind::BossFireGunner, "Spine/EnemyBossFireGunner"),
        // The middle bosses.
        Line<EnemySpineMiddleBossArcher>(Kind::BossFireArcher, "Spine/EnemyBossFireArcher"),
        Line<EnemySpineMiddleBossBeam>(Kind::BossFireBeamSoldier, "Spine/EnemyBossFireBeamSoldier"),
        Line<EnemySpineMiddleBossBomber>(Kind::BossFireBomber, "Spine/EnemyBossFireBomber"),
        Line<EnemySpineMiddleBossGrowEgg>(Kind::BossFireGrowEgg, "Spine/EnemyBossFireGrowEgg"),
        Line<EnemySpineMiddleBossGunner>(Kind::BossWaterGunner, "Spine/EnemyBossWaterGunner"),
        Line<EnemySpineMiddleBossLich>(Kind::BossFireLich, "Spine/EnemyBossFireLich"),
        Line<EnemySpineMiddleBossSnowMtBossCrystal>(Kind::BossWaterRedCrystal,
                                                    "Spine/EnemyBossWaterRedCrystal"),
        Line<EnemySpineMiddleBossSteeltitan>(Kind::BossWaterSteeltitan, "Spine/EnemyBossWaterSteeltitan"),
        // The boss drill's beam soldier and archer.
        Line<EnemySpineMiddleBossBeam>(Kind::BossWoodBeamSoldier, "Spine/EnemyBossWoodBeamSoldier"),
        Line<EnemySpineMiddleBossArcher>(Kind::BossWoodArcher, "Spine/EnemyBossWoodArcher"),
        // The desert drill's bomber.
        Line<EnemySpineMiddleBossBomber>(Kind::BossWaterBomber, "Spine/EnemyBossWaterBomber"),
        // The middle-boss drill's close fighters.
        Line<EnemySpineMiddleBossSteeltitan>(Kind::BossFireSteeltitan, "Spine/EnemyBossFireSteeltitan"),
        Line<EnemySpineMiddleBossMonk>(Kind::BossFireMonk, "Spine/EnemyBossFireMonk"),
        // The forest road's red cap: the plain middle boss.
        Line<EnemySpineMiddleBossObject>(Kind::BossFireRedCap, "Spine/EnemyBossFireRedCap"),
        // The snow mountain's boss, its crystals and geysers; the wood dungeon's boss, the wood bear
        // and the fire last boss.
        Line<EnemySpineBigBossSnowMountainBoss>(Kind::BossSnowMountainBoss, "Spine/EnemyBossSnowMountain"),
        Line<EnemySpineMiddleBossSnowMtBossCrystal>(Kind::BossWaterGreenCrystal,
                                                    "Spine/EnemyBossWaterGreenCrystal"),
        Line<EnemySpineMiddleBossSnowMtBossCrystal>(Kind::BossFireYellowCrystal,
                                                    "Spine/EnemyBossFireYellowCrystal"),
        Line<EnemySpineMiddleBossObject>(Kind::BossFireGeyser, "Spine/EnemyBossFireGeyser"),
        Line<EnemySpineBigBossWoodDungeonBoss>(Kind::BossWoodDungeonBoss, "Spine/EnemyBossWoodDungeonBoss"),
        Line<EnemySpineBigBossWoodBear>(Kind::BossWoodBear, "Spine/EnemyBossWoodBear"),
        Line<EnemySpineBigBossFireLastBoss>(Kind::BossFireLastBoss, "Spine/EnemyBossFireLastBoss"),
        // The city bosses.
        Line<EnemySpineBigBossWaterCityBoss>(Kind::BossWaterCityBoss, "Spine/EnemyBossWaterCityBoss"),
        Line<EnemySpineBigBossWoodCityBoss>(Kind::BossWoodCityBoss, "Spine/EnemyBossWoodCityBoss"),
        Line<EnemySpineBigBossWawterRareCityBoss>(Kind::BossWaterRareCityBoss,
                                                  "Spine/EnemyBossWaterRareCityBoss"),
    };
    return entries;
}

const BossEnemyEntry* BossEnemyTable::Find(Kind kind) {
    const std::vector<BossEnemyEntry>& entries = Entries();
    // The search stops at the first match, so a second line for the same kind would have no
    // effect.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [kind](const BossEnemyEntry& entry) { return entry.kind == kind; });
    return found == entries.end() ? nullptr : &*found;
}

void BossEnemyTable::RegisterComponents(engine::ComponentRegistry& registry) {
    // The dragons' classes, which templates may name before their kinds have lines.
    RegisterBoss<EnemySpineMiddleBossFireDragon>(registry);
    RegisterBoss<EnemySpineMiddleBossWaterDragon>(registry);
    // Starts empty and does not know of the two dragon classes registered above: a table line for
    // either would register it again unless its direct call goes.
    std::vector<BossEnemyEntry::Register> registered;
    for (const BossEnemyEntry& entry : Entries()) {
        // Kinds that share a class share its registration function. The crystal class has three
        // lines, red, green and yellow, and is registered on the first of them only.
        if (std::find(registered.begin(), registered.end(), entry.registerClass) != registered.end())
            continue;
        registered.push_back(entry.registerClass);
        entry.registerClass(registry);
    }
}

bool BossEnemyTable::IsBossRow(const KorvoMasterData::MasterEnemy& row) {
    // Categories are ruled out rather than listed, so a new category counts as a boss category
    // until it is excluded here.
    return row.Category() != EnemyDefs::Category::Common &&
           row.Category() != EnemyDefs::Category::EliteZako &&
           row.ZakoAIKind() == EnemyZakoProcessDefs::Kind::None;
}

// The order of the steps matters: the table line supplies the class to compare with, and the class
// test proves that enemy is not null before the later steps use it.
std::optional<std::string> BossEnemyTable::Check(const KorvoMasterData::MasterEnemy& row,
                                                 const EnemyManager& tables, const engine::GameObject* copy) {
    const BossEnemyEntry* entry = Find(row.EnemyKind());
    if (!entry)
        return "master_enemies row " + std::to_string(row.id) + " (" + NameOf(row.EnemyKind()) + "): kind " +
               std::to_string(row.kind) + " has no BossEnemyTable line";
    const std::string where = EnemyWhere(row, entry->className);
    const EnemyObject* enemy = copy ? copy->GetComponent<EnemyObject>() : nullptr;
    // The null test must come first, as typeid of a dereferenced null pointer throws. The
    // comparison is exact: a template carrying a subclass of the expected class is refused too,
    // and a missing copy gets the same message.
    if (!enemy || typeid(*enemy) != entry->classType)
        return where + "the template InGameEnemy/" + entry->templateAddress + " carries no " +
               entry->className;
    // Unlike the exact test above, the cast accepts any class derived from the big boss base.
    if (row.Category() == EnemyDefs::Category::MapBoss && !dynamic_cast<const EnemySpineBigBossBase*>(enemy))
        return where + "a map boss's class must be an EnemySpineBigBossBase";
    // May be null when the kind has no attack rows; each use below allows for that.
    const EnemyManager::BossAttackTable* attacks = tables.GetEnemyAttackDictionaryByKind(row.EnemyKind());
    // Only city bosses read a spawn file. Its number of points limits versatile_value3 of each
    // random-bullet row, looked for in the attack itself and in its sub attacks 0 and 5: with 12
    // points a row placing 12 stars passes and one placing 13 is refused.
    if (const auto* city = dynamic_cast<const EnemySpineBigBossCityBossBase*>(enemy)) {
        std::size_t spawns = 0;
        // A malformed file becomes an ordinary check message here; exceptions of other types pass
        // on to the caller.
        try {
            spawns = CityBossRandomBulletSpawnSetting::Load(
                         EnemySpineBigBossCityBossBase::SpawnFilePath(city->randomBuleltSpawnDataFile))
                         .bulletSpawnDatas.size();
        } catch (const CityBossRandomBulletSpawnSetting::FormatError& error) {
            return where + "randomBuleltSpawnDataFile: " + error.what();
        }
        // The converging stars take one spawn point each (MaxShotCount, versatile_value3).
        if (attacks)
            for (const auto& [actionId, attack] : *attacks)
                for (const KorvoMasterData::MasterEnemyAttack* stars :
                     {attack, attack->GetSubAttackMaster(0), attack->GetSubAttackMaster(5)})
                    if (stars && stars->AttackKind() == EnemyAttackDefs::Kind::CityBossRandomBullet &&
                        stars->versatile_value3 > static_cast<int>(spawns))
                        return where + "randomBuleltSpawnDataFile " + city->randomBuleltSpawnDataFile +
                               " holds " + std::to_string(spawns) + " spawn points; row " +
                               std::to_string(stars->id) + " places " +
                               std::to_string(stars->versatile_value3) + " stars";
    }
    // Answers false for every id when the kind has no attack table, so an order that names any
    // action is then refused.
    const auto hasRow = [attacks](int actionId) { return attacks && attacks->contains(actionId); };
    // The order is split by the middle boss's own parser, so the ids tested here are grouped and
    // read by the same rules as that parser's other results.
    for (const std::vector<int>& group :
         EnemySpineMiddleBossObject::InitializeActionOrderList(row.boss_attack_order))
        for (int actionId : group)
            if (!hasRow(actionId))
                return where + "boss_attack_order names action " + std::to_string(actionId) +
                       ", which has no attack row of the kind";
    // boss_special_attack is looked at only when there are thresholds; without them its value may
    // name no row.
    const auto& thresholds = row.SpecialAttackActivateHpRates();
    if (thresholds && !thresholds->empty() && !hasRow(row.boss_special_attack))
        return where + "boss_special_attack_hp '" + row.boss_special_attack_hp +
               "' needs the row of boss_special_attack " + std::to_string(row.boss_special_attack) +
               ", which the kind has not";
    // Placed after the order and threshold tests, since those must still report missing rows when
    // the kind has no attack table at all.
    if (!attacks) return std::nullopt;
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterBossEnemy* bossRow =
        master ? master->GetMasterBossEnemy(row.EnemyKind()) : nullptr;
    // Without master data or a boss row this is false, and an attack that needs pooled bullets is
    // then refused by CheckAttackRow.
    const bool usesBulletPool = bossRow && bossRow->using_bullet_pool == 1;
    // The line's attackClass is passed, not className, so a city boss's rows are tested against
    // the family's base.
    for (const auto& [actionId, attack] : *attacks)
        if (auto unmet = CheckAttackRow(*attack, entry->attackClass, usesBulletPool)) return unmet;
    return std::nullopt;
}

std::optional<std::string> BossEnemyTable::CheckSpawners(const BossSpawnerRows& mapSpawners,
                                                         const EnemyManager& tables) {
    for (const KorvoMasterData::MasterEnemySpawner* spawner : mapSpawners) {
        const KorvoMasterData::MasterEnemy& row = tables.GetEnemyData(spawner->enemy_id);
        if (!IsBossRow(row)) continue;
        const BossEnemyEntry* entry = Find(row.EnemyKind());
        // A kind without a line is passed over silently here, because Check is the one that
        // reports it.
        if (!entry || !entry->checkSpawner) continue;
        // The class's check gets the whole list along with its own row, so it can look up the
        // other spawners that the row refers to.
        if (auto unmet = entry->checkSpawner(*spawner, mapSpawners)) return unmet;
    }
    return std::nullopt;
}

std::optional<std::string> BossEnemyTable::CheckAttackRow(const KorvoMasterData::MasterEnemyAttack& row,
                                                          const char* bossClass, bool bossUsesBulletPool) {
    // The attack table's own rules come first; what follows concerns only the bullet pool,
    // movement and cool time. A caller that leaves out bossUsesBulletPool gets true, which
    // switches the pool test off.
    if (auto unmet = EnemyAttack::Check(row, bossClass)) return unmet;
    const std::string where = AttackWhere(row);
    const EnemyAttackEntry* process = EnemyAttack::FindEntry(row.AttackKind());
    if (process && process->requirements.usesBulletPool && !bossUsesBulletPool)
        return where + "takes pooled bullets, but the boss row of " + NameOf(row.EnemyKind()) +
               " has no using_bullet_pool 1";
    // Must stay ahead of the parameter count below, which is looked up by AI type and should see
    // only values from 0 to kMaxAIType.
    if (row.ai_type < 0 || row.ai_type > kMaxAIType)
        return where + "ai_type " + std::to_string(row.ai_type) + " is outside [0, " +
               std::to_string(kMaxAIType) + "]";
    const int needed =
        EnemySpineMiddleBossObject::EnemyAIMoveProcesserBase::RequiredMoveParams(row.AttackAIType());
    const MasterDataParamReaders::ColonParamsParser params(row.ai_move_params);
    // Asks only for the indexes the movement reads. If it needs 3 and the row holds 2, index 2
    // fails; entries beyond the needed ones are not looked at.
    for (int i = 0; i < needed; ++i)
        if (!params.CanUseIndex(i))
            return where + "ai_move_params '" + row.ai_move_params + "' holds " +
                   std::to_string(params.Count) + " entries; ai_type " + std::to_string(row.ai_type) +
                   " reads " + std::to_string(needed) + " integers";
    // Equal times are allowed and give a fixed cool time: 120 and 120 pass, 121 and 120 do not.
    if (row.min_cool_time > row.max_cool_time)
        return where + "min_cool_time " + std::to_string(row.min_cool_time) + " is above max_cool_time " +
               std::to_string(row.max_cool_time);
    return std::nullopt;
}
