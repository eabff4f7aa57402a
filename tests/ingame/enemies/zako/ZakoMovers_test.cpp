// The simple movers (kinds 2, 5, 6 and 8) against their edge cases (kind 2 over a wall that stops
// kind 1), on Map00001 with the sample player and the enemy clock at one frame a step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ZakoKindFixture.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/zako/ClosedCircle/EnemyZakoProcessClosedCircle.h"
#include "ingame/enemies/zako/MoveStraight/EnemyZakoProcessMoveStraight.h"
#include "ingame/enemies/zako/SlowAndSteadyMoveToPlayer/EnemyZakoProcessSlowAndSteadyMoveToPlayer.h"
#include "ingame/enemies/zako/UpDownMove/EnemyZakoProcessUpDownMove.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/SpawnerTables.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;

class ZakoMovers : public ZakoKindTest {
  protected:
    static Vec Planar(Vec v) { return Vec(v.x, v.y, 0.0f); }
    static Vec Velocity(const EnemySpriteSmallObject& monster) {
        const engine::Vector2 v = monster.GetComponent<engine::Rigidbody2D>()->velocity();
        return Vec(v.x, v.y, 0.0f);
    }
};

// A limited-time monster moves in each of life_time + 1 steps of one enemy frame and leaves in the
// next without a death: off the map, back in its pool, nothing logged.
TEST_F(ZakoMovers, ALimitedLifeMovesLifePlusOneStepsAndLeavesInTheNext) {
    struct Case {
        int row;
        EnemyDefs::Kind pool;
        int life;
    };
    for (const Case& c :
         {Case{201, EnemyDefs::Kind::WaterBird, 300}, Case{236, EnemyDefs::Kind::FireSlime, 150},
          Case{237, EnemyDefs::Kind::FireSlime, 150}, Case{238, EnemyDefs::Kind::FireSlime, 150}}) {
        SCOPED_TRACE(c.row);
        PlacePlayer(player, start() + Vec(4.0f, 6.0f, 0.0f));
        testsupport::LogCapture log;
        EnemySpriteSmallObject* monster = Spawn(c.row, start() + Vec(0.0f, 3.0f, 0.0f));
        ASSERT_NE(monster, nullptr);
        ASSERT_EQ(Lent(c.pool), 1);
        int moved = 0;
        for (int step = 1; step <= c.life + 1; ++step) {
            const Vec before = monster->GetCenterPosition();
            Step();
            ASSERT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), monster) << "step " << step;
            moved += (monster->GetCenterPosition() - before).sqrMagnitude() > 0.0f ? 1 : 0;
        }
        EXPECT_EQ(moved, c.life + 1);
        Step();
        EXPECT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), nullptr) << "gone in step " << c.life + 2;
        EXPECT_EQ(Lent(c.pool), 0);
        EXPECT_TRUE(log.Entries().empty());
    }
}

// Toward the player beyond a wall of Map00001: the walker (kind 1, on the Enemy layer) stops at
// the wall; the straight flier (kind 2, on its home layer FlyingEnemy) crosses it, and the map-outside
// observer leaves it alone while it is over the wall.
TEST_F(ZakoMovers, AStraightFlierCrossesAWallThatStopsAWalker) {
    const MapAnalyzer* analyzer = map->GetMapAnalyzer();
    ASSERT_NE(analyzer, nullptr);
    const auto walkable = [&](Vec at) {
        return analyzer->IsWalkablePosition(at, MapAnalyzer::WallKind::WallOnly);
    };
    // The first wall to the right of the start, along the start's row of cells.
    Vec probe = start();
    while (walkable(probe) && probe.x < start().x + 40.0f)
        probe.x += 0.25f;
    ASSERT_FALSE(walkable(probe)) << "no wall right of the start";
    const float wallFrom = probe.x;
    while (!walkable(probe) && probe.x < wallFrom + 3.0f)
        probe.x += 0.25f;
    ASSERT_TRUE(walkable(probe)) << "a wall thicker than 3 units";
    const float wallTo = probe.x;
    const Vec playerAt(wallTo + 2.0f, start().y, start().z);
    ASSERT_TRUE(walkable(playerAt));
    PlacePlayer(player, playerAt);
    Step();

    EnemySpriteSmallObject* walker = Spawn(101, Vec(wallFrom - 1.5f, start().y, start().z), 1, 1);
    EnemySpriteSmallObject* flier = Spawn(201, Vec(wallFrom - 1.5f, start().y + 0.1f, start().z), 2, 2);
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(flier, nullptr);
    EXPECT_EQ(walker->CurrentInGameLayer(), InGameLayer::Value::Enemy);
    EXPECT_EQ(flier->CurrentInGameLayer(), InGameLayer::Value::FlyingEnemy);
    bool flierOverWall = false;
    for (int step = 0; step < 240 && flier->GetCenterPosition().x < wallTo + 0.5f; ++step) {
        Step();
        if (!walkable(flier->GetCenterPosition())) {
            flierOverWall = true;
            EXPECT_TRUE(flier->CheckOutsideOfMap());
            EXPECT_FALSE(flier->NeedMapOutsideCheck()) << "the observer would pull it back";
        }
    }
    EXPECT_TRUE(flierOverWall);
    EXPECT_GT(flier->GetCenterPosition().x, wallTo) << "the flier crossed the wall";
    Steps(120);
    EXPECT_LT(walker->GetCenterPosition().x, wallFrom) << "the walker stands at the wall";
    EXPECT_GT(walker->GetCenterPosition().x, wallFrom - 1.0f) << "it walked up to it";
    EXPECT_TRUE(walker->NeedMapOutsideCheck());
}

// Kind 2 takes its direction at its first entry: the spawner's target player, else the spawner's
// direction (kept with a target about), else its target, else the world origin.
TEST_F(ZakoMovers, AStraightFlierTakesItsDirectionOnceInItsOrder) {
    enum class Aim { SpawnerPlayer, SpawnerDirection, Target, Origin };
    const KorvoMasterData::MasterEnemySpawner* angled = nullptr;  // quest 10003's crossing birds
    for (const auto& row : *Sample().GetEnemySpawners())
        if (row.id == 13) angled = &row;
    ASSERT_NE(angled, nullptr);
    const Vec from = start() + Vec(0.0f, 4.0f, 0.0f);
    const Vec playerAt = start() + Vec(4.0f, 7.0f, 0.0f);
    for (Aim aim : {Aim::SpawnerPlayer, Aim::SpawnerDirection, Aim::Target, Aim::Origin}) {
        SCOPED_TRACE(static_cast<int>(aim));
        PlacePlayer(player, playerAt);
        SetTargetable(aim != Aim::Origin);
        Step();  // the frame's list of targetable players
        EnemyObject::SetupParam param = Param(201, map, 1, kSpawnerId);
        param.spawnerMaster = aim == Aim::SpawnerDirection ? angled : nullptr;
        auto* bird = dynamic_cast<EnemySpriteSmallObject*>(map->InstanceMapEnemy(param));
        ASSERT_NE(bird, nullptr);
        EXPECT_EQ(bird->CurrentInGameLayer(), InGameLayer::Value::FlyingEnemy) << "the flier's home layer";
        EXPECT_FALSE(bird->NeedMapOutsideCheck());
        bird->transform()->SetPosition(from);
        if (aim == Aim::SpawnerPlayer) bird->SetupTargetPlayer(player);
        bird->Play();
        Step();
        Vec expected;
        if (aim == Aim::SpawnerDirection)
            expected = Planar(angled->TargetPos - angled->AppearPosition).normalized();
        else
            expected =
                Planar((aim == Aim::Origin ? Vec::zero : player->GetCenterPosition()) - from).normalized();
        const auto* behaviour = BehaviourOf<EnemyZakoProcessMoveStraight>(bird);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_NEAR(Vec::Dot(behaviour->MoveAngle(), expected), 1.0f, 1e-4f);
        if (aim == Aim::SpawnerDirection || aim == Aim::Origin) {
            EXPECT_LT(Vec::Dot(expected, Planar(player->GetCenterPosition() - from).normalized()), 0.9f)
                << "another way than to the player";
        }
        PlacePlayer(player, start() + Vec(-3.0f, 6.0f, 0.0f));
        Steps(10);  // the body's speed of its last life is gone
        const Vec flown = bird->GetCenterPosition();
        Steps(20);
        EXPECT_NEAR(Vec::Dot(behaviour->MoveAngle(), expected), 1.0f, 1e-4f) << "kept";
        EXPECT_GT(Vec::Dot(Planar(bird->GetCenterPosition() - flown).normalized(), expected), 0.98f);
        map->DisappearEnemy(kSpawnerId, 1);
        SetTargetable(true);
        Step();
    }
}

// Kind 5 with VersatileRate3 2.0 and VersatileRate2 1.0: slow for 120 steps, fast from the first
// step its timer is above 120 for 61 steps, slow again from the first step above 60; the
// speeds are its move speed (1.0) and twice its master speed.
TEST_F(ZakoMovers, ASlowAndSteadyWalkerAlternatesItsStretches) {
    using Mode = EnemyZakoProcessSlowAndSteadyMoveToPlayer::WalkMode;
    PlacePlayer(player, start() + Vec(10.0f, 3.0f, 0.0f));
    EnemySpriteSmallObject* walker = Spawn(205, start() + Vec(0.0f, 3.0f, 0.0f));
    ASSERT_NE(walker, nullptr);
    const auto* behaviour = BehaviourOf<EnemyZakoProcessSlowAndSteadyMoveToPlayer>(walker);
    ASSERT_NE(behaviour, nullptr);
    struct Stretch {
        Mode mode;
        int firstStep, lastStep;
    };
    const Stretch stretches[] = {{Mode::Slow, 1, 120}, {Mode::Fast, 121, 181}, {Mode::Slow, 182, 302}};
    int step = 0;
    for (const Stretch& stretch : stretches)
        for (; step < stretch.lastStep;) {
            Step();
            ++step;
            ASSERT_EQ(behaviour->CurrentWalkMode(), stretch.mode) << "step " << step;
            if (step > stretch.firstStep + 30 && step < stretch.lastStep) {
                const float speed = Velocity(*walker).magnitude();
                if (stretch.mode == Mode::Fast)
                    EXPECT_GT(speed, 1.7f) << "step " << step;
                else
                    EXPECT_LT(speed, 1.3f) << "step " << step;
            }
        }
    Step();
    EXPECT_EQ(behaviour->CurrentWalkMode(), Mode::Fast) << "step 303";
}

// Kind 5 with no target stands and its timer with it until a target turns up.
TEST_F(ZakoMovers, ASlowAndSteadyWalkerWithoutATargetStandsWithItsTimer) {
    SetTargetable(false);
    Step();  // the frame's list of targetable players
    EnemySpriteSmallObject* walker = Spawn(205, start() + Vec(0.0f, 3.0f, 0.0f));
    ASSERT_NE(walker, nullptr);
    const auto* behaviour = BehaviourOf<EnemyZakoProcessSlowAndSteadyMoveToPlayer>(walker);
    ASSERT_NE(behaviour, nullptr);
    const Vec still = walker->GetCenterPosition();
    Steps(40);
    EXPECT_EQ(behaviour->WalkTimer(), 0.0f);
    EXPECT_EQ(walker->GetChasingPlayerId(), 0);
    EXPECT_LT((walker->GetCenterPosition() - still).magnitude(), 1e-3f) << "it stands";
    SetTargetable(true);
    Steps(10);  // the next nearest-player search finds it
    EXPECT_GT(behaviour->WalkTimer(), 0.0f);
    EXPECT_EQ(walker->GetChasingPlayerId(), 1);
    EXPECT_GT((walker->GetCenterPosition() - still).magnitude(), 1e-2f);
}

// Kind 6 goes right whatever its target (here on its left), faces right and bobs: up for about 67
// steps, down for as many.
TEST_F(ZakoMovers, AnUpDownMoverBobsRightIgnoringItsTarget) {
    PlacePlayer(player, start() + Vec(-3.0f, 3.0f, 0.0f));
    EnemySpriteSmallObject* mover = Spawn(206, start() + Vec(1.0f, 3.0f, 0.0f));
    ASSERT_NE(mover, nullptr);
    const Vec from = mover->GetCenterPosition();
    float highest = from.y;
    int highestStep = 0;
    float lastX = from.x;
    int rightward = 0;
    for (int step = 1; step <= 133; ++step) {
        Step();
        const Vec at = mover->GetCenterPosition();
        rightward += at.x > lastX ? 1 : 0;
        lastX = at.x;
        if (at.y > highest) {
            highest = at.y;
            highestStep = step;
        }
    }
    EXPECT_GE(rightward, 130);
    EXPECT_FALSE(mover->FlipLeft()) << "it faces right";
    EXPECT_GT(highest - from.y, 0.01f);
    EXPECT_NEAR(highestStep, 67, 10) << "its body follows a step or so behind";
    EXPECT_LT(std::fabs(mover->GetCenterPosition().y - from.y), (highest - from.y) * 0.3f) << "back down";
    EXPECT_NEAR(BehaviourOf<EnemyZakoProcessUpDownMove>(mover)->Timer(), 1.33f, 0.01f);
}

// Kind 8 sets its course in its first step and every tenth after: between renewals it keeps the old
// velocity's direction while its target moves.
TEST_F(ZakoMovers, AClosedCircleHomerRenewsItsCourseEveryTenSteps) {
    for (bool bySpawner : {false, true}) {
        SCOPED_TRACE(bySpawner ? "the spawner's target player" : "its target");
        const Vec from = start() + Vec(0.0f, 4.0f, 0.0f);
        PlacePlayer(player, from + Vec(5.0f, 0.0f, 0.0f));
        EnemySpriteSmallObject* homer = Spawn(208, from);
        ASSERT_NE(homer, nullptr);
        if (bySpawner) homer->SetupTargetPlayer(player);
        Step();
        EXPECT_GT(Vec::Dot(Velocity(*homer).normalized(), Vec(1.0f, 0.0f, 0.0f)), 0.99f);
        PlacePlayer(player, from + Vec(0.0f, 5.0f, 0.0f));
        for (int step = 2; step <= 10; ++step) {
            Step();
            EXPECT_GT(Vec::Dot(Velocity(*homer).normalized(), Vec(1.0f, 0.0f, 0.0f)), 0.99f)
                << "step " << step;
        }
        Step();
        const Vec towards = Planar(player->GetCenterPosition() - homer->GetCenterPosition()).normalized();
        EXPECT_GT(Vec::Dot(Velocity(*homer).normalized(), towards), 0.95f) << "renewed in step 11";
        EXPECT_EQ(BehaviourOf<EnemyZakoProcessClosedCircle>(homer)->ProcessCount(), 11);
        map->DisappearEnemy(kSpawnerId, 1);
        Step();
    }
}

}  // namespace
}  // namespace zakokinds
