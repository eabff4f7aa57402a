// Kind 27 (chase and pass) on Map00001 with the sample player, who stands inside the monsters it
// meets (the battle's layer matrix).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ZakoKindFixture.h"
#include "ingame/enemies/zako/MoveToPlayerAndPass/EnemyZakoProcessMoveToPlayerAfterPass.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;

class ZakoPassing : public ZakoKindTest {
  protected:
    // Steps until the monster is within the chase's end of the player (its centres within about
    // 0.32); the steps taken, or -1.
    int StepsToReach(const EnemySpriteSmallObject& monster, int limit = 300) {
        for (int step = 1; step <= limit; ++step) {
            Step();
            if ((monster.GetCenterPosition() - player->GetCenterPosition()).sqrMagnitude() < 0.1f)
                return step;
        }
        return -1;
    }
};

// Past the player along its approach: 3 units by default (VersatileRate1 0), reached before the 60
// frames; 10 units asked are cut at 60 frames (4 units at 4 a second); then it comes back.
TEST_F(ZakoPassing, ThePassGoesThreeUnitsByDefaultAndSixtyFramesAtMost) {
    struct Case {
        int row;
        float distance;
        int mostSteps;
    };
    for (const Case& c : {Case{227, 3.0f, 50}, Case{228, 10.0f, 62}}) {
        SCOPED_TRACE(c.row);
        const Vec playerAt = start() + Vec(4.0f, 4.0f, 0.0f);
        PlacePlayer(player, playerAt);
        EnemySpriteSmallObject* runner = Spawn(c.row, start() + Vec(1.0f, 4.0f, 0.0f));
        ASSERT_NE(runner, nullptr);
        const int reached = StepsToReach(*runner);
        ASSERT_GT(reached, 0);
        EXPECT_EQ(runner->GetChasingPlayerId(), 0) << "the first pass's wait recorded none";
        const float reachedX = runner->GetCenterPosition().x;
        EXPECT_FLOAT_EQ(BehaviourOf<EnemyZakoProcessMoveToPlayerAfterPass>(runner)->PassingLimitDistance(),
                        c.distance);
        // On to the right (its approach) until it turns back.
        float farthest = runner->GetCenterPosition().x;
        int passSteps = 0;
        for (int step = 1; step <= 120; ++step) {
            Step();
            const float x = runner->GetCenterPosition().x;
            if (x < farthest - 1e-3f) break;
            farthest = std::max(farthest, x);
            passSteps = step;
        }
        // It stops within about 0.32 of its goal, or at 60 frames.
        const float passed = farthest - reachedX;
        EXPECT_LE(passSteps, c.mostSteps);
        if (c.distance == 3.0f)
            EXPECT_NEAR(passed, 2.85f, 0.2f);
        else
            EXPECT_NEAR(passed, 3.8f, 0.3f) << "cut at 60 frames";
        Steps(2);
        EXPECT_EQ(runner->GetChasingPlayerId(), 1) << "the next wait recorded the player found before";
        EXPECT_GT(StepsToReach(*runner), 0) << "back at the player";
        map->DisappearEnemy(kSpawnerId, 1);
        Step();
    }
}

// Waiting for a target, it records none and stands; a hit stop (Direct, 6 frames) ends the loop with the
// entry and the next entry starts one loop: one move a step at its speed, not two.
TEST_F(ZakoPassing, AnExitEndsTheLoopAndTheNextEntryStartsOne) {
    SetTargetable(false);
    Step();  // the frame's list of targetable players
    const Vec from = start() + Vec(1.0f, 4.0f, 0.0f);
    EnemySpriteSmallObject* runner = Spawn(227, from);
    ASSERT_NE(runner, nullptr);
    Steps(30);
    EXPECT_EQ(runner->GetChasingPlayerId(), 0);
    EXPECT_LT((runner->GetCenterPosition() - from).magnitude(), 1e-3f) << "it waits";
    PlacePlayer(player, start() + Vec(9.0f, 4.0f, 0.0f));
    SetTargetable(true);
    Steps(20);
    EXPECT_GT(runner->GetCenterPosition().x, from.x + 0.5f) << "on its way";
    runner->actionByDamageType = runner->referenceActionByDamageType = DamageDefs::Enemy::Direct;
    runner->HitStopFrame = 6;
    Step();
    EXPECT_EQ(runner->GetPhase(), EnemySpriteSmallObject::HitStopPhase);
    EXPECT_FALSE(runner->ActionProcesser()->IsProcessing);
    Steps(8);
    ASSERT_EQ(runner->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::ActionProcess));
    EXPECT_EQ(runner->ActionProcesser()->EnterCount, 2);
    Steps(20);
    const float before = runner->GetCenterPosition().x;
    Steps(30);
    const float perStep = (runner->GetCenterPosition().x - before) / 30.0f;
    EXPECT_NEAR(perStep, 4.0f / 60.0f, 0.01f) << "one loop drives it";
}

}  // namespace
}  // namespace zakokinds
