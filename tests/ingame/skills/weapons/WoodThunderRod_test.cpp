// The wood thunder rod's process and objects for player 1 on the sample rows (80: bolts 1.5 out of
// the owner for 30 frames; 81: two lightning balls each cycle within 4 of the owner, at most 4,
// their bolts reaching 15 (a single versatile field), three sparks each under a rarity buff;
// rows 3 to 5 under the gods-rare buff) against sample enemies on quest 10002's first map.
#include <cmath>

#include "SkillProcessFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodLightningBall.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodSpark.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillWoodThunderRod.h"
#include "ingame/skills/weapons/WoodThunderRod/PlayerSkillProcessWoodThunderRod.h"

namespace skillprocesstest {
namespace {

using Rod = PlayerSkillProcessWoodThunderRod;
using Bolt = EquipmentSkillWoodThunderRod;
using Ball = EquipmentSkillEvolvedWoodThunderRodLightningBall;
using Spark = EquipmentSkillEvolvedWoodThunderRodSpark;

// The sample buff skills of the rod's twin-spark (69) and gods-rare (111) modes.
constexpr int kRodLegendBuff = 1371;
constexpr int kRodGodsBuff = 1372;

// Most tests here either follow the rod's own process with Follow or borrow one pooled object with
// Lend and set it up by hand. The first way shows what the process decides, the second isolates a
// single bolt, ball or spark.
class WoodThunderRodTest : public FollowedProcessTest<Rod> {
  protected:
    // The pool size comes from the caller and must equal what the pool really holds, or the
    // difference is wrong: a pool of 6 with 4 idle gives 2 lent.
    int LentOfPool(Kind kind, int pool) const { return pool - Idle(kind); }
    void MoveOwner(Vector3 by) {
        PlayerOf()->transform()->SetPosition(PlayerOf()->transform()->position() + by);
        // The body takes its position from the transform moved just above, so this order matters;
        // afterwards both agree on where the owner stands before the next step.
        if (auto* body = PlayerOf()->GetComponent<engine::Rigidbody2D>())
            body->SetPosition(engine::Vector2(PlayerOf()->transform()->position().x,
                                              PlayerOf()->transform()->position().y));
    }
};

TEST_F(WoodThunderRodTest, APlayersBoltKeepsItsOffsetAndAngleAsItsOwnerWalks) {
    const Skill::LevelParams& params = Params(SkillKind::WoodThunderRod, 1);
    Rod* rod = Follow(SkillKind::WoodThunderRod, 1);
    ASSERT_NE(rod, nullptr);
    // The target lies straight above the owner, so the bolt's angle is 90 and its start is 1.5
    // above the centre.
    Bolt* bolt = rod->CreateThunderForPlayer(params, Center(), Center() + Vector3(0.0f, 5.0f, 0.0f),
                                             params.ForwardPositionOffset());
    ASSERT_NE(bolt, nullptr);
    Step();
    // The remainder folds the difference into -180 to 180, so a rotation read back as 180 or as
    // -180 passes alike.
    EXPECT_NEAR(std::remainder(bolt->transform()->localEulerAngles().z - 180.0f, 360.0f), 0.0f, 1e-3f)
        << "turned to its angle + 90";
    for (int walk = 0; walk < 3; ++walk) {
        MoveOwner(Vector3(0.4f, -0.2f, 0.0f));
        Step();
        // Center() is read again after each walk, so the expected point moves with the owner; a
        // bolt left at its starting point would be 0.45 off after the first walk.
        EXPECT_NEAR((bolt->transform()->position() - (Center() + Vector3(0.0f, 1.5f, 0.0f))).magnitude(),
                    0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(bolt->damageHitAngle, 90.0f);
    }
    // A life of 30 frames gives at most 32 steps here, less the three already walked, so a bolt
    // that outlives its row fails the test.
    ASSERT_TRUE(StepUntil([&] { return bolt->IsReleased(); }, static_cast<int>(params.LifeTime()) + 2));
}

TEST_F(WoodThunderRodTest, ABoltHitsTenFramesAfterTheContactWhileItLasts) {
    const Skill::LevelParams& params = Params(SkillKind::WoodThunderRod, 1);
    struct Case {
        const char* name;
        bool leaves;
        bool vanishes;
        bool hits;
    };
    // The second case shows that one contact is enough, as the enemy is gone long before the hit
    // falls due; the third shows that a pending hit dies with its bolt.
    for (const Case& c : {Case{"stays", false, false, true}, Case{"leaves at once", true, false, true},
                          Case{"bolt gone first", false, true, false}}) {
        SCOPED_TRACE(c.name);
        const Vector3 at = Center() + Vector3(0.0f, 6.0f, 0.0f);
        EnemyObject* enemy = AddEnemy(at);
        auto* bolt = Lend<Bolt>(Kind::ESWoodThunderRod, enemy->GetCenterPosition());
        ASSERT_NE(bolt, nullptr);
        bolt->Setup(1, &params, 10.0f, 1.0f, 0.0f, false, 0.0f, nullptr);
        int frame = 0;
        int hitAt = -1;
        // The callback reads the loop's frame counter by reference, which is why the counter is
        // declared before it. Just the first hit is kept.
        bolt->onDamage = [&](AttackSkillObject&, EnemyObject&) {
            if (hitAt < 0) hitAt = frame;
        };
        int touched = -1;
        for (frame = 1; frame <= 25 && !bolt->IsReleased(); ++frame) {
            Step();
            // The contact is counted from the step after the bolt is first seen active. Active
            // after step 1 gives touched = 2, so the hit is expected around step 12.
            if (touched < 0 && bolt->gameObject()->activeSelf()) touched = frame + 1;
            // Since touched was set to the following frame, this becomes true one pass later: with
            // touched = 2 the enemy leaves after step 2, once that step has seen the contact.
            if (c.leaves && frame == touched) MoveEnemy(*enemy, at + Vector3(6.0f, 0.0f, 0.0f));
            if (c.vanishes && frame == 5) bolt->Disappear();
        }
        if (c.hits) {
            // The window of 9 to 11 allows one step either side of ten. A hit that never came
            // leaves hitAt at -1, which makes the difference negative and fails here.
            EXPECT_GE(hitAt - touched, 9) << "not before 10 frames";
            EXPECT_LE(hitAt - touched, 11);
        } else {
            EXPECT_EQ(hitAt, -1);
        }
        // Bolt and enemy are both removed and given two steps to go, so the next case at the same
        // spot meets neither.
        if (!bolt->IsReleased()) bolt->Disappear();
        engine::Destroy(enemy->gameObject());
        Steps(2);
    }
}

TEST_F(WoodThunderRodTest, TheBallsTargetIsTheNearestWithinItsReachABreakableFirstOnATie) {
    Rod* rod = Follow(SkillKind::EvolvedWoodThunderRod, 1);
    ASSERT_NE(rod, nullptr);
    const Skill::LevelParams& evolved = Params(SkillKind::EvolvedWoodThunderRod, 1);
    // Sub-effects 0, 1 and 2 are the rows of the ball, its bolt and its spark; 3, 4 and 5 are the
    // same three for the gods-rare buff. Index 1 is therefore the plain bolt and index 4 the great
    // one.
    EXPECT_FLOAT_EQ(Rod::BallReach(*Rod::SubEffect(evolved, 1)), 15.0f) << "a single field: 15";
    EXPECT_FLOAT_EQ(Rod::BallReach(*Rod::SubEffect(evolved, 4)), 10.0f);
    const Vector3 centre = Center() + Vector3(0.0f, 4.0f, 0.0f);
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(16.0f, 4.0f, 0.0f));
    Step();
    Vector3 target;
    EXPECT_FALSE(rod->CalcTunderBallTargetPosition(centre, 15.0f, target)) << "16 away, reach 15";
    // Two units nearer makes the distance 14, just inside the reach of 15.
    MoveEnemy(*enemy, enemy->transform()->position() - Vector3(2.0f, 0.0f, 0.0f));
    Step();
    ASSERT_TRUE(rod->CalcTunderBallTargetPosition(centre, 15.0f, target));
    EXPECT_NEAR((target - enemy->GetCenterPosition()).magnitude(), 0.0f, 1e-4f);
    // The enemy's offset is mirrored through the centre, which puts the breakable object 14 to the
    // left while the enemy stays 14 to the right. With equal distances the sign of x alone tells
    // which was chosen.
    AddBreakable(centre + (enemy->GetCenterPosition() - centre) * -1.0f);
    ASSERT_TRUE(rod->CalcTunderBallTargetPosition(centre, 15.0f, target));
    EXPECT_LT(target.x, centre.x) << "the breakable object at the same distance";
}

TEST_F(WoodThunderRodTest, BallsOutOfReachWaitWhileTheOwnersBoltsStrikeAndRarityBuffsBringSparks) {
    struct Case {
        std::vector<int> buffs;
        bool sparks;
    };
    for (const Case& c : {Case{{}, false}, Case{{kRodLegendBuff}, true}}) {
        SCOPED_TRACE(c.sparks ? "buffed" : "plain");
        // Balls stand within 4 of the owner, so an enemy 25 above it is at least 21 from them,
        // beyond their reach of 15.
        EnemyObject* enemy = AddEnemyCentredAt(Vector3(0.0f, 25.0f, 0.0f));
        Rod* rod = Follow(SkillKind::EvolvedWoodThunderRod, 1, c.buffs);
        ASSERT_NE(rod, nullptr);
        ASSERT_TRUE(StepUntil([&] { return rod->LightningBallCount() == 2; }, 60));
        Steps(60);
        // The two balls account for two of the lent objects, so a higher count needs something
        // besides them.
        EXPECT_GT(Host()->GetTally(SkillKind::EvolvedWoodThunderRod).lent, 2) << "the owner's bolts";
        EXPECT_EQ(LentOfPool(Kind::ESEWoodThunderRodLightningBallAttack, 6), 0)
            << "every ball 21 or more away";
        EXPECT_EQ(LentOfPool(Kind::ESEWoorThunderRodSpark, 6) > 0, c.sparks);
        // The enemy is now 5 above the owner, so even a ball 4 below the owner is just 9 away from
        // it.
        MoveEnemy(*enemy, enemy->transform()->position() - Vector3(0.0f, 20.0f, 0.0f));
        EXPECT_TRUE(
            StepUntil([&] { return LentOfPool(Kind::ESEWoodThunderRodLightningBallAttack, 6) > 0; }, 60))
            << "within reach now";
        // The skill is removed first so that no new balls appear while the old ones run out. The
        // next case counts from the same pools, and anything still lent would be taken for its
        // own; the last 120 steps leave time for remaining bolts and sparks.
        Skills().AttackSkills().Remove(SkillKind::EvolvedWoodThunderRod);
        engine::Destroy(enemy->gameObject());
        ASSERT_TRUE(StepUntil([&] { return LentOfPool(Kind::ESEWoodThunderRodLightningBall, 6) == 0; }, 600));
        Steps(120);
    }
}

TEST_F(WoodThunderRodTest, TheGodsRareBuffTakesTheGreatRowsAndNoWalkableGroundPlacesNoBall) {
    Rod* rod = Follow(SkillKind::EvolvedWoodThunderRod, 1, {kRodGodsBuff});
    ASSERT_NE(rod, nullptr);
    const Skill::LevelParams& evolved = *rod->LevelParams();
    EXPECT_EQ(rod->GetLightningBallLevelParams(), Rod::SubEffect(evolved, 3));
    EXPECT_EQ(rod->GetBallAttackLevelParams(), Rod::SubEffect(evolved, 4));
    EXPECT_EQ(rod->GetBallSparkLevelParams(), Rod::SubEffect(evolved, 5));
    Rod::LightningBallPositionParam outside;
    outside.requireNum = 30;
    outside.rangeCenter = Vector3(-500.0f, -500.0f, 0.0f);
    outside.rangeRadius = 4.0f;
    outside.unitRadius = 0.6f;
    // The list starts with one point, so finding it empty afterwards also proves that the call
    // clears what it was given.
    std::vector<Vector3> points = {Vector3(1.0f, 2.0f, 0.0f)};
    Rod::GetRandomLightningBallPosition(outside, points);
    EXPECT_TRUE(points.empty()) << "off the map nothing is walkable";
    Rod::LightningBallPositionParam inside = outside;
    inside.rangeCenter = Center();
    inside.originalFixedPositions = {Center()};
    Rod::GetRandomLightningBallPosition(inside, points);
    // Fewer points than the 30 required are accepted, but at least one must come back, or the
    // distance check below would pass without checking anything.
    EXPECT_FALSE(points.empty());
    // A point may lie beyond the range radius by up to two unit radii: 4 + 2 * 0.6 = 5.2, plus a
    // small rounding margin.
    for (Vector3 point : points)
        EXPECT_LE((point - Center()).magnitude(), 4.0f + 0.6f * 2.0f + 1e-3f);
}

TEST_F(WoodThunderRodTest, ABallTakesItsBoltFirstAndGoesOneStepLater) {
    Rod* rod = Follow(SkillKind::EvolvedWoodThunderRod, 1);
    ASSERT_NE(rod, nullptr);
    const Skill::LevelParams& evolved = Params(SkillKind::EvolvedWoodThunderRod, 1);
    const Skill::LevelParams* ballRow = Rod::SubEffect(evolved, 0);
    const Skill::LevelParams* boltRow = Rod::SubEffect(evolved, 1);
    ASSERT_NE(ballRow, nullptr);
    ASSERT_NE(boltRow, nullptr);
    const Vector3 at = Center() + Vector3(3.0f, 0.0f, 0.0f);
    auto* ball = Lend<Ball>(Kind::ESEWoodThunderRodLightningBall, at);
    ASSERT_NE(ball, nullptr);
    ball->Setup(1, ballRow, &evolved, 10.0f, 1.0f, false, nullptr, nullptr, nullptr);
    EXPECT_EQ(ball->SparkMaxNum(), 4);
    Step();
    // The bolt starts 1.0 from the ball towards a target straight above, hence one unit over the
    // ball in the check below.
    Bolt* bolt = rod->CreateThunderForBall(*boltRow, *ball, at, at + Vector3(0.0f, 5.0f, 0.0f), 1.0f);
    ASSERT_NE(bolt, nullptr);
    Steps(2);
    EXPECT_NEAR((bolt->transform()->position() - (at + Vector3(0.0f, 1.0f, 0.0f))).magnitude(), 0.0f, 1e-4f)
        << "carried by its ball";
    // No step runs between this call and the next two checks, so the bolt must be released within
    // the call itself while the ball is still out; the ball follows on the next step.
    ball->Disappear();
    EXPECT_TRUE(bolt->IsReleased());
    EXPECT_FALSE(ball->IsReleased());
    Step();
    EXPECT_TRUE(ball->IsReleased());
}

TEST_F(WoodThunderRodTest, ASparksCircleGrowsTowardItsLimitAndComesBackAtItsTemplateRadius) {
    const Skill::LevelParams* row = Rod::SubEffect(Params(SkillKind::EvolvedWoodThunderRod, 1), 2);
    ASSERT_NE(row, nullptr);
    auto* spark = Lend<Spark>(Kind::ESEWoorThunderRodSpark, Center());
    ASSERT_NE(spark, nullptr);
    ASSERT_NE(spark->circleCollider.Get(), nullptr);
    const float start = spark->circleCollider->radius();
    spark->Setup(1, row, 10.0f, 1.0f, true, nullptr);
    // One step runs before the radius and the elapsed time are read, so the calculation below
    // starts from the state the spark really has.
    Step();
    float expected = spark->circleCollider->radius();
    float dt = spark->Elapsed();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Each step closes part of the gap to the limit, and the part grows with the elapsed time:
        // at 30 it is 30 * 0.1 / 60 = 5 percent, at 60 it is 10 percent. The time is advanced
        // after its use, so the order of these two lines must match the spark's.
        expected += (Spark::MaxRadius - expected) * std::clamp(dt * 0.1f / 60.0f, 0.0f, 1.0f);
        dt += 1.0f;
        EXPECT_NEAR(spark->circleCollider->radius(), expected, 1e-4f);
    }
    EXPECT_GT(spark->circleCollider->radius(), start);
    spark->Disappear();
    Step();
    // Getting the same object back is what gives the next two checks their meaning: a spark never
    // used before would have the template radius anyway.
    ASSERT_EQ(Lend<Spark>(Kind::ESEWoorThunderRodSpark, Center()), spark)
        << "the pool lends the last returned";
    EXPECT_FLOAT_EQ(spark->circleCollider->radius(), start);
    EXPECT_FLOAT_EQ(spark->Elapsed(), 0.0f);
    spark->Disappear();
    Step();
}

// Short ball cycles (0.5 s cool time) so that the third cycle finds four balls alive.
class WoodThunderRodShortCycleTest : public WoodThunderRodTest {
  protected:
    std::string Patch() const override {
        // Cool time is stored in ten-thousandths of a second, so 5000 is 0.5 s.
        return "UPDATE master_skill_effects SET cool_time = 5000 WHERE id = 8150;";
    }
};

TEST_F(WoodThunderRodShortCycleTest, AFifthBallSendsTheOldestAway) {
    AddEnemyCentredAt(Vector3(0.0f, 25.0f, 0.0f));
    Rod* rod = Follow(SkillKind::EvolvedWoodThunderRod, 1);
    ASSERT_NE(rod, nullptr);
    // Two balls come with each cycle, so the second cycle reaches the limit of four.
    ASSERT_TRUE(StepUntil([&] { return rod->LightningBallCount() == 4; }, 200));
    AttackSkillObject* oldest = rod->LightningBallAt(0);
    AttackSkillObject* second = rod->LightningBallAt(1);
    // The wait ends on the first step at which the head of the list changes. As the former second
    // ball then leads and the count is still 4, one ball has gone and one has come.
    ASSERT_TRUE(StepUntil([&] { return rod->LightningBallAt(0) != oldest; }, 100));
    EXPECT_EQ(rod->LightningBallCount(), 4);
    EXPECT_EQ(rod->LightningBallAt(0), second);
    // A ball is released one step after it is told to disappear, so the evicted one needs this
    // step.
    Step();
    EXPECT_TRUE(oldest->IsReleased()) << "the evicted ball vanished";
}

}  // namespace
}  // namespace skillprocesstest
