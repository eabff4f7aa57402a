// The move AIs of the sample boss 301 on Map00001 (origin (0, 100)): the range and line of sight
// of the standing AI across the map's walls and ditches, the chase's A* waypoints at their cells'
// centres, and the move after the attack of the step back and the slide.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BossFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/enemies/bosses/framework/EnemyAIMoveProcessers.h"

namespace bosstest {
namespace {

using Processer = EnemySpineMiddleBossObject::EnemyAIMoveProcesserBase;

class BossMoveAITest : public BossTest {
  protected:
    // A boss in AIMove that hates the player, its own cool time long (it attacks only when a
    // test's processer asks).
    EnemySpineMiddleBossObject* HatingBoss() {
        EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
        if (!boss) return nullptr;
        boss->coolTime = 100000.0f;
        Step();
        return boss->HatePlayerId() == 1 ? boss : nullptr;
    }
};

// The standing AI (C) with range 3: in range across a ditch, not across a wall; out of range at 3.1.
TEST_F(BossMoveAITest, TheStandingAIAttacksInRangeUnlessAWallIsBetween) {
    struct Case {
        const char* name;
        engine::Vector3 boss;
        engine::Vector3 player;
        bool starts;
    };
    const Case cases[] = {
        {"2.9 across the wall of column 25", {23.5f, 110.5f, 0.0f}, {26.4f, 110.5f, 0.0f}, false},
        {"2.9 across the ditch of rows 17-18", {5.5f, 119.45f, 0.0f}, {5.5f, 116.55f, 0.0f}, true},
        {"2.9 on open ground", {5.5f, 114.5f, 0.0f}, {8.4f, 114.5f, 0.0f}, true},
        {"3.1 on open ground", {5.5f, 114.5f, 0.0f}, {8.6f, 114.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemySpineMiddleBossObject* boss = HatingBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(StandingAIFindsPlayer(*boss, c.boss, c.player), c.starts);
        EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(c.starts ? Event::Attack : Event::Move));
        boss->Disappear();
        Step();
    }
}

// Behind the wall block of cells (7-8, 106-107) the chase steers at the centre of the first
// waypoint of the map's boss route, (4, 105).
TEST_F(BossMoveAITest, TheChaseSteersAtTheCentreOfTheRoutesWaypoint) {
    EnemySpineMiddleBossObject* boss = HatingBoss();
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 from(5.5f, 106.5f, 0.0f);
    const engine::Vector3 to(10.5f, 106.5f, 0.0f);
    boss->SetPositionAsCenter(from);
    PlacePlayer(player, to);
    std::vector<engine::Vector3> route;
    map->CalcAStarRouteForEnemy(from, to, route);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), engine::Vector3(4.0f, 105.0f, 0.0f));
    std::unique_ptr<Processer> chase = Processer::Create(MoveAIType::A);
    chase->Setup(*boss, MoveAIType::A, 1, 1.0f, Timing::BeforeAttack);
    boss->routeTimer = 0.0f;
    chase->Progress();
    EXPECT_EQ(boss->chasingPosition, engine::Vector3(4.5f, 105.5f, 0.0f));
    EXPECT_EQ(boss->RouteList(), route);
    // On open ground the chase goes straight at the player.
    boss->SetPositionAsCenter(Above(9.0f));
    PlacePlayer(player, Above(4.0f));
    chase->Progress();
    EXPECT_EQ(boss->chasingPosition, player->GetCenterPosition());
}

// After the attack the step back (row 103, 15000:5000) moves away from the attack's angle for 31
// steps (0.5 s is 30 frames; the step that passes it ends the move), the slide (row 104,
// 12000:6000) aside for 37; then AIMove draws again.
TEST_F(BossMoveAITest, TheMoveAfterTheAttackLastsItsTimeAwayFromTheAttack) {
    struct Case {
        MoveAIType type;
        std::int16_t action;
        const char* params;
        int steps;
        bool sideways;
    };
    const Case cases[] = {{MoveAIType::D, 3, "15000:5000", 31, false},
                          {MoveAIType::E, 4, "12000:6000", 37, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        ASSERT_EQ(BossAttack(c.action).ai_move_params, c.params);
        EnemySpineMiddleBossObject* boss = HatingBoss();
        ASSERT_NE(boss, nullptr);
        boss->SetPositionAsCenter(engine::Vector3(16.5f, 114.5f, 0.0f));
        PlacePlayer(player, engine::Vector3(21.5f, 114.5f, 0.0f));
        boss->SetLastAttackAngle(0.0f);
        boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
        // Idle: the boss's own AIMove stays out of the way; the move's end asks for AIMove.
        boss->ChangeStateByHost(Event::Idle, true);
        std::unique_ptr<Processer> after = Processer::Create(c.type);
        after->Setup(*boss, c.type, c.action, 6.0f, Timing::AfterAttack);
        const engine::Vector3 before = boss->transform()->position();
        int steps = 0;
        while (steps < 100 && boss->LastEventId() != BossEnemyObject::Id(Event::Move)) {
            after->Progress();
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        const engine::Vector3 moved = boss->transform()->position() - before;
        if (c.sideways) {
            EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
            EXPECT_GT(std::abs(moved.y), 0.5f);
        } else {
            EXPECT_LT(moved.x, -0.5f) << "away from an attack toward 0 degrees";
            EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
        }
        boss->Disappear();
        Step();
    }
}

}  // namespace
}  // namespace bosstest
