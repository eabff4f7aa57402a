#pragma once
// What the boss benches share on the battle arena: where its 4 players stand, the wait for
// bosses to come out of their entrance, and the templates and pools of what their attacks lend.
#include <algorithm>
#include <map>
#include <vector>

#include "BenchBattleArena.h"
#include "BenchCatalogue.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/EnemyManager.h"

namespace benchbosses {

// Where player i of 4 stands: the middles of the arena's quarters, among the enemies.
inline engine::Vector3 QuarterMiddle(int i) {
    const float quarter = benchbattlearena::BattleArena::kSide / 4.0f;
    return engine::Vector3(quarter * static_cast<float>(1 + 2 * (i % 2)),
                           quarter * static_cast<float>(1 + 2 * (i / 2)), 0.0f);
}

// Steps until every boss is in AIMove (their entrance over); false after 600.
inline bool StepUntilMoving(benchbattlearena::BattleArena& battle,
                            const std::vector<EnemySpineMiddleBossObject*>& bosses) {
    for (int i = 0; i < 600; ++i) {
        bool moving = true;
        for (const EnemySpineMiddleBossObject* boss : bosses)
            moving = moving && boss->IsMoving();
        if (moving) return true;
        battle.RunStep();
    }
    return false;
}

using LentKinds = std::map<IngameManagerDefs::LoadedObjects, int>;

// What the attack rows of the boss kinds lend, with the most any row asks for.
inline LentKinds BossLentKinds(const EnemyManager& enemies, const std::vector<EnemyDefs::Kind>& kinds) {
    LentKinds lent;
    for (EnemyDefs::Kind kind : kinds)
        if (const EnemyManager::BossAttackTable* attacks = enemies.GetEnemyAttackDictionaryByKind(kind))
            for (const auto& [actionId, attack] : *attacks)
                for (const EnemyZakoLentKind& entry : EnemyAttack::LentKinds(*attack))
                    lent[entry.kind] = std::max(lent[entry.kind], entry.defaultCount);
    return lent;
}

// The lent kinds' and the other kinds' templates, registered before the pools are made.
inline void RegisterAttackTemplates(benchbattlearena::BattleArena& battle, const LentKinds& lent,
                                    const std::vector<IngameManagerDefs::LoadedObjects>& others) {
    for (const auto& [kind, count] : lent)
        benchcatalogue::RegisterContentTemplate(*battle.ingame, kind);
    for (IngameManagerDefs::LoadedObjects kind : others)
        benchcatalogue::RegisterContentTemplate(*battle.ingame, kind);
}

// The lent kinds' pools, four players' worth each (once the pools are made).
inline void RegisterAttackPools(benchbattlearena::BattleArena& battle, const LentKinds& lent) {
    for (const auto& [kind, count] : lent)
        if (!battle.ingame->Pool()->IsRegisterAttackPool(kind))
            battle.ingame->Pool()->RegisterAttackPool(kind, count * benchbattlearena::BattleArena::kPlayers);
}

// The lent kinds' objects out of their pools now.
inline int LentNow(const benchbattlearena::BattleArena& battle, const LentKinds& lent) {
    int out = 0;
    for (const auto& [kind, count] : lent)
        out += count * benchbattlearena::BattleArena::kPlayers -
               battle.ingame->Pool()->attackSkillPools().CountInactive(kind);
    return out;
}

}  // namespace benchbosses
