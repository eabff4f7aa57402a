/*
 * Builds the map from enemy kind to template address on first use and answers lookups from it.
 * BuildTable walks the members of the kind enum, takes an address from the exception list where
 * there is one and otherwise derives it from the member's name. Table keeps the single result, and
 * PathOf reads it, so both share one map that does not change after it is built.
 */
#include "ingame/enemies/core/EnemyObjectNames.h"

#include <string_view>

#include "core/utility/EnumExtensions.h"

namespace {

std::unordered_map<EnemyDefs::Kind, std::string> BuildTable() {
    using Kind = EnemyDefs::Kind;
    // These kinds break the naming rule below: BossFireBird would come out as
    // "Spine/EnemyBossFireBird", but its template is "Sprite/EnemyFireBird".
    const std::unordered_map<Kind, std::string> exceptions = {
        {Kind::BossFireWildBoar, "Sprite/EnemyFireWildBoar"},
        {Kind::BossFireBird, "Sprite/EnemyFireBird"},
        {Kind::BossDesertAdminBoss, "Spine/EnemyBossFireDesertAdminBoss"},
        {Kind::BossDesertSlaveShortBoss, "Spine/EnemyBossFireDesertShortBoss"},
        {Kind::BossDesertSlaveLongBoss, "Spine/EnemyBossFireDesertLongBoss"},
        {Kind::BossWoodRarePandaBoss, "Spine/EnemyBossWoodRarePanda"},
        {Kind::BossSnowMountainBoss, "Spine/EnemyBossSnowMountain"},
    };
    std::unordered_map<Kind, std::string> table;
    for (const EnumMember<Kind>& member : EnumMembers<Kind>::List()) {
        if (member.value == Kind::None) continue;
        // Must come before the derived address, because emplace keeps the first row for a key and
        // would ignore a later correction.
        if (const auto exception = exceptions.find(member.value); exception != exceptions.end()) {
            table.emplace(member.value, exception->second);
            continue;
        }
        const bool boss = member.name.starts_with("Boss");
        table.emplace(member.value,
                      std::string(boss ? "Spine/Enemy" : "Sprite/Enemy") + std::string(member.name));
    }
    return table;
}

}  // namespace

const std::unordered_map<EnemyDefs::Kind, std::string>& EnemyObjectNames::Table() {
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const std::unordered_map<EnemyDefs::Kind, std::string> table = BuildTable();
    return table;
}

std::string EnemyObjectNames::PathOf(EnemyDefs::Kind kind) {
    const auto& table = Table();
    const auto found = table.find(kind);
    return found == table.end() ? std::string() : found->second;
}
