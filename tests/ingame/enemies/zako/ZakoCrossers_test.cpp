// The formation crossers (kinds 7 and 9): their placement by pattern and spawn sequence number and
// their crossing, on Map00001 with the sample player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ZakoKindFixture.h"
#include "ingame/enemies/zako/AcrossGap/EnemyZakoProcessAcrossGap.h"
#include "ingame/enemies/zako/Between/EnemyZakoProcessBetween.h"
#include "ingame/enemies/zako/framework/EnemyZakoFormation.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;

// k(s) and a(s) for s = 1 to 7.
TEST(ZakoFormation, SpreadAndSideFactorsFollowTheSequenceNumber) {
    const int spread[] = {0, -1, 1, -2, 2, -3, 3};
    const int side[] = {-1, -1, 1, 1, -1, -1, 1};
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(EnemyZakoFormation::SpreadFactor(s), spread[s - 1]) << s;
        EXPECT_EQ(EnemyZakoFormation::AlternatingSideFactor(s), side[s - 1]) << s;
    }
}

// Kind 7's offsets from the base point with d2 = 3 and d3 = 1 for patterns 0, 1, 4 and 10.
TEST(ZakoFormation, BetweenPlacesEachMonsterByPatternAndNumber) {
    struct Case {
        int pattern, s;
        float dx, dy;
        bool vertical;
    };
    const Case cases[] = {
        {0, 1, -3, 0, false},
        {0, 2, -3, -1, false},
        {0, 3, -3, 1, false},
        {0, 4, -3, -2, false},
        {1, 1, 3, 0, false},
        {1, 2, 3, -1, false},
        {1, 5, 3, 2, false},
        // Pairs left and right at rows 0, 0, +d3, +d3, -d3, -d3, +2 d3.
        {4, 1, -3, 0, false},
        {4, 2, 3, 0, false},
        {4, 3, -3, 1, false},
        {4, 4, 3, 1, false},
        {4, 5, -3, -1, false},
        {4, 6, 3, -1, false},
        {4, 7, -3, 2, false},
        // A staggered column: row 0 left, -d3 and +d3 right, -2 d3 and +2 d3 left.
        {10, 1, -3, 0, false},
        {10, 2, 3, -1, false},
        {10, 3, 3, 1, false},
        {10, 4, -3, -2, false},
        {10, 5, -3, 2, false},
        {10, 6, 3, -3, false},
        {2, 2, -1, 3, true},
        {5, 3, 1, -3, true},
        {11, 2, -1, 3, true},
        {12, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", s " << c.s);
        const EnemyZakoFormation::Offset offset =
            EnemyZakoProcessBetween::CalcOffset(c.pattern, c.s, 3.0f, 1.0f);
        EXPECT_FLOAT_EQ(offset.dx, c.dx);
        EXPECT_FLOAT_EQ(offset.dy, c.dy);
        EXPECT_EQ(offset.vertical, c.vertical);
    }
}

// Kind 9's circles with d2 = 3: a half circle of 6 degrees a monster (pattern 4), a full one of 12
// (pattern 5); another pattern above 5 places none.
TEST(ZakoFormation, AcrossGapPlacesCirclesOfThirtyMonsters) {
    struct Case {
        int pattern, s;
        float degrees;
    };
    for (const Case& c : {Case{4, 1, 6}, Case{4, 15, 90}, Case{4, 30, 180}, Case{5, 1, 12}, Case{5, 15, 180},
                          Case{5, 30, 360}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", s " << c.s);
        const Vec offset = EnemyZakoProcessAcrossGap::CalcOffset(c.pattern, c.s, 3.0f, 1.0f);
        const float radians = c.degrees * 3.14159265f / 180.0f;
        EXPECT_NEAR(offset.x, 3.0f * std::cos(radians), 1e-4f);
        EXPECT_NEAR(offset.y, 3.0f * std::sin(radians), 1e-4f);
    }
    EXPECT_EQ(EnemyZakoProcessAcrossGap::CalcOffset(6, 3, 3.0f, 1.0f), Vec::zero);
    EXPECT_EQ(EnemyZakoProcessAcrossGap::CalcOffset(1, 2, 3.0f, 1.0f), Vec(3.0f, -1.0f, 0.0f));
}

class ZakoCrossers : public ZakoKindTest {};

// Kind 7 on its first entry: around the spawner's target player, or around its own spawn point
// without one; it walks towards the base point's side, left at minus its master speed from the
// right (pattern 1), right at its move speed from the left (pattern 0), facing its way.
TEST_F(ZakoCrossers, BetweenCrossesFromItsPlaceTowardsTheBasePoint) {
    struct Case {
        int row, s;
        bool spawnerPlayer;
        Vec offset;
        float speed;
    };
    const Vec spawnAt = start() + Vec(4.0f, 5.0f, 0.0f);
    const Vec playerAt = start() + Vec(4.0f, 8.0f, 0.0f);
    for (const Case& c :
         {Case{217, 1, false, Vec(3, 0, 0), -1.0f}, Case{207, 1, false, Vec(-3, 0, 0), 1.0f},
          Case{207, 2, false, Vec(-3, -1, 0), 1.0f}, Case{207, 2, true, Vec(-3, -1, 0), 1.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << "row " << c.row << ", s " << c.s << (c.spawnerPlayer ? ", by spawner" : ""));
        PlacePlayer(player, playerAt);
        EnemySpriteSmallObject* crosser = Spawn(c.row, spawnAt, c.s);
        ASSERT_NE(crosser, nullptr);
        if (c.spawnerPlayer) crosser->SetupTargetPlayer(player);
        const Vec base = c.spawnerPlayer ? player->GetCenterPosition() : spawnAt;
        Step();
        const auto* behaviour = BehaviourOf<EnemyZakoProcessBetween>(crosser);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_LT((behaviour->TargetPosition() - base).magnitude(), 1e-3f);
        EXPECT_FALSE(behaviour->IsMoveUpDown());
        EXPECT_FLOAT_EQ(behaviour->EditedMovespeed(), c.speed);
        const Vec placed = base + c.offset;
        EXPECT_LT((crosser->GetCenterPosition() - placed).magnitude(), 0.05f);
        Steps(30);
        const Vec walked = crosser->GetCenterPosition() - placed;
        EXPECT_GT(walked.x * c.speed, 0.3f) << "towards the base point's side";
        EXPECT_LT(std::fabs(walked.y), 0.05f) << "along its axis";
        EXPECT_EQ(crosser->FlipLeft(), c.speed < 0.0f);
        map->DisappearEnemy(kSpawnerId, 1);
        Step();
    }
}

// Kind 9 with pattern 4 runs from its place on the half circle through the base point and on; with
// d2 = 0 it sits on the base point without a direction until its life (120) ends.
TEST_F(ZakoCrossers, AcrossGapRunsThroughTheBasePointOrStandsOnIt) {
    const Vec playerAt = start() + Vec(4.0f, 6.0f, 0.0f);
    PlacePlayer(player, playerAt);
    EnemySpriteSmallObject* runner = Spawn(209, start() + Vec(0.0f, 3.0f, 0.0f));
    ASSERT_NE(runner, nullptr);
    runner->SetupTargetPlayer(player);
    const Vec base = player->GetCenterPosition();
    Step();
    const auto* behaviour = BehaviourOf<EnemyZakoProcessAcrossGap>(runner);
    ASSERT_NE(behaviour, nullptr);
    const Vec placed = base + EnemyZakoProcessAcrossGap::CalcOffset(4, 1, 3.0f, 0.0f);
    EXPECT_LT((runner->GetCenterPosition() - placed).magnitude(), 0.05f);
    EXPECT_NEAR(Vec::Dot(behaviour->MoveAngle(), (base - placed).normalized()), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(behaviour->EditedMoveSpeed(), 1.0f);
    map->DisappearEnemy(kSpawnerId, 1);
    PlacePlayer(player, start() + Vec(6.0f, 8.0f, 0.0f));
    Step();

    const Vec sitAt = start() + Vec(2.0f, 4.0f, 0.0f);
    EnemySpriteSmallObject* sitter = Spawn(219, sitAt);
    ASSERT_NE(sitter, nullptr);
    Vec settled;
    for (int step = 1; step <= 121; ++step) {
        Step();
        ASSERT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), sitter) << "step " << step;
        // The pooled body keeps the runner's speed for a few steps.
        if (step == 30) settled = sitter->GetCenterPosition();
    }
    EXPECT_EQ(BehaviourOf<EnemyZakoProcessAcrossGap>(sitter)->MoveAngle(), Vec::zero);
    EXPECT_LT((sitter->GetCenterPosition() - settled).magnitude(), 0.05f) << "it stands (a runner goes 1.5)";
    Step();
    EXPECT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), nullptr) << "its life ended";
}

}  // namespace
}  // namespace zakokinds
