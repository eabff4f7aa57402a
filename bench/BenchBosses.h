#pragma once
// What the boss benches share on the battle arena: where its 4 players stand, and the wait for
// bosses to come out of their entrance.
#include <vector>

#include "BenchBattleArena.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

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

}  // namespace benchbosses
