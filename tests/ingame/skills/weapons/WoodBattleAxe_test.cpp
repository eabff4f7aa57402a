// The wood battle axe's process and objects for player 1 on the sample rows (78: swings 1 ahead
// 8 frames after the motion, each level's shockwaves at 9 units a second; 79: two swings, a stock
// of 6 leaves refilled by 2 every 2 s circling 1.5 out at 3 degrees a frame, each shot at an enemy
// within 6 after 0.2 s, 0.5 s apart) against sample enemies on quest 10002's first map.
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonEffect.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeAttack.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeLeafAttack.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeStockLeaf.h"
#include "ingame/skills/weapons/WoodBattleAxe/PlayerSkillProcessWoodBattleAxe.h"

namespace skillprocesstest {
namespace {

using Axe = PlayerSkillProcessWoodBattleAxe;
using Swing = EquipmentSkillWoodBattleAxeAttack;
using StockLeaf = EquipmentSkillWoodBattleAxeStockLeaf;
using LeafAttack = EquipmentSkillWoodBattleAxeLeafAttack;
using Direction = Player::HorizontalDirection;

// The sample buff skills of the axe's coloured-leaf (68) and gods-rare (110) modes.
constexpr int kLeafLegendBuff = 1361;
constexpr int kLeafGodsBuff = 1362;
constexpr float kLeafStockRadius = 1.5f;
constexpr float kLeafShotRange = 6.0f;

class WoodBattleAxeTest : public FollowedProcessTest<Axe> {
  protected:
    // The body is set from the transform after the transform has moved, so the order matters:
    // swapped, the body would keep the old position.
    void MoveOwner(Vector3 by) {
        PlayerOf()->transform()->SetPosition(PlayerOf()->transform()->position() + by);
        if (auto* body = PlayerOf()->GetComponent<engine::Rigidbody2D>())
            body->SetPosition(engine::Vector2(PlayerOf()->transform()->position().x,
                                              PlayerOf()->transform()->position().y));
    }
    // The angle of each stock leaf about the owner's centre, oldest first.
    std::vector<float> LeafAngles(const Axe& axe) const {
        // Callers compare two of these lists index by index, which holds only while no leaf is
        // added or shot between the two calls, as a shot leaf shifts the later ones down.
        std::vector<float> angles;
        for (int i = 0; i < axe.LeafCount(); ++i)
            angles.push_back(MathMisc::CalcAngle(Center(), axe.LeafAt(i)->GetPosition()));
        return angles;
    }
};

// Sets up a swing directly and follows it through its whole life. Unlike the water sword's slash,
// it holds its place in the pause even though the owner moves.
TEST_F(WoodBattleAxeTest, ASwingStandsAheadTurnedByTheAngleMirrorsItsAxeForALeftFacingOwnerAndFollows) {
    struct Case {
        Direction dir;
        float angle;
        Vector3 offsetTurn;
    };
    const Skill::LevelParams& params = Params(SkillKind::WoodBattleAxe, 1);
    for (const Case& c : {Case{Direction::Left, 30.0f, Vector3(0.0f, 180.0f, 90.0f)},
                          Case{Direction::Right, 120.0f, Vector3::zero}}) {
        SCOPED_TRACE("facing " + std::to_string(static_cast<int>(c.dir)));
        auto* swing = Lend<Swing>(Kind::ESWoodBattleAxeAttack, Center());
        ASSERT_NE(swing, nullptr);
        // A null shockwave row together with the evolved flag keeps the swing from throwing
        // anything, so this test deals with the swing alone.
        swing->Setup(1, Host(), &params, c.angle, c.dir, nullptr, true);
        Step();
        // The expected place is the owner's centre plus the forward offset along the angle. With
        // an offset of 1 and an angle of 30 that is about (0.87, 0.5).
        const Vector3 ahead = MathMisc::AngleToDirection(c.angle) * params.ForwardPositionOffset();
        EXPECT_NEAR((swing->transform()->position() - (Center() + ahead)).magnitude(), 0.0f, 1e-4f);
        // The swing is turned 45 degrees less than its angle: 30 gives -15 and 120 gives 75. The
        // remainder makes a reading of 345 count as -15.
        EXPECT_NEAR(std::remainder(swing->transform()->localEulerAngles().z - (c.angle - 45.0f), 360.0f),
                    0.0f, 1e-3f);
        ASSERT_NE(swing->offsetTransform.Get(), nullptr);
        EXPECT_NEAR(engine::Quaternion::Angle(swing->offsetTransform->localRotation(),
                                              engine::Quaternion::Euler(c.offsetTurn)),
                    0.0f, 1e-2f);
        MoveOwner(Vector3(0.5f, 0.25f, 0.0f));
        Steps(2);
        EXPECT_NEAR((swing->transform()->position() - (Center() + ahead)).magnitude(), 0.0f, 1e-4f)
            << "it follows the owner";
        game->RequestPauseStatus(true);
        // The place is noted before the owner moves, so any following during the pause shows as a
        // distance. The move also undoes the earlier one, which brings the owner back to its start
        // for the next case.
        const Vector3 held = swing->transform()->position();
        MoveOwner(Vector3(-0.5f, -0.25f, 0.0f));
        Steps(2);
        EXPECT_NEAR((swing->transform()->position() - held).magnitude(), 0.0f, 1e-4f) << "not in the pause";
        game->RequestPauseStatus(false);
        // Here the swing is left to end by its own life time instead of being dismissed. The same
        // object must then come back from the pool, or the facing check below would say nothing
        // about the reset.
        ASSERT_TRUE(StepUntil([&] { return swing->IsReleased(); }, static_cast<int>(params.LifeTime()) + 2));
        ASSERT_EQ(Lend<Swing>(Kind::ESWoodBattleAxeAttack, Center()), swing)
            << "the pool lends the last returned";
        EXPECT_EQ(swing->PlayerHorizontalDir(), Direction::Left) << "the reset faces left";
        swing->Disappear();
        Step();
    }
}

// An evolved swing throws nothing even when it is given a shockwave row and a target. A normal one
// throws the row's two shockwaves in both of its cases, and only their direction depends on the
// target.
TEST_F(WoodBattleAxeTest, OnlyTheNormalSwingThrowsItsShockwavesAtTheTargetOrAlongItsAngleWithoutOne) {
    const Skill::LevelParams& params = Params(SkillKind::WoodBattleAxe, 3);
    const Skill::LevelParams* row = Axe::SubEffect(params, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->SkillNum(), 2);
    struct Case {
        bool evolved;
        bool target;
        int shockwaves;
    };
    for (const Case& c : {Case{true, true, 0}, Case{false, false, 2}, Case{false, true, 2}}) {
        SCOPED_TRACE(std::string(c.evolved ? "evolved" : "normal") + (c.target ? " with" : " without") +
                     " a target");
        // The enemy is straight up at 90 degrees while the swing points along 0, so a shockwave's
        // angle tells which of the two it followed.
        EnemyObject* enemy = c.target ? AddEnemyCentredAt(Vector3(0.0f, 5.0f, 0.0f)) : nullptr;
        Steps(2);
        auto* swing = Lend<Swing>(Kind::ESWoodBattleAxeAttack, Center());
        ASSERT_NE(swing, nullptr);
        swing->Setup(1, Host(), &params, 0.0f, Direction::Right, row, c.evolved);
        std::set<int> seen;
        std::vector<float> angles;
        for (int step = 0; step < 20; ++step) {
            Step();
            // A shockwave stays active for many steps, so it is counted by its instance id, and
            // insert reports true only the first time. Comparing pointers would be weaker, since
            // the pool can lend one object again for a later attack.
            for (auto* shockwave : Active<AttackSkillCommonBullet>(Kind::ESWoodBattleAxeShockwave))
                if (seen.insert(shockwave->attackInstanceUid).second)
                    angles.push_back(shockwave->damageHitAngle);
        }
        EXPECT_EQ(static_cast<int>(angles.size()), c.shockwaves);
        for (float angle : angles)
            EXPECT_NEAR(angle, c.target ? 90.0f : 0.0f, 1.0f);
        // The first case has a target and the second has none, so an enemy left standing would
        // draw the second case's shockwaves to 90 degrees.
        if (enemy) engine::Destroy(enemy->gameObject());
        // Both pools must be back to full before the next case, or its count would include
        // shockwaves from this one.
        ASSERT_TRUE(StepUntil(
            [&] {
                return LentOf({Kind::ESWoodBattleAxeAttack, Kind::ESWoodBattleAxeShockwave}) == 0;
            },
            300));
    }
}

// The stock is read once per refill period, which gives 2, 4, 6 and 6 again: the fourth refill
// finds the stock full and adds nothing.
TEST_F(WoodBattleAxeTest, TheStockOfSixFillsByTwoAndAFullStockAddsNone) {
    Axe* axe = Follow(SkillKind::EvolvedWoodBattleAxe, 1);
    ASSERT_NE(axe, nullptr);
    const Skill::LevelParams* leafRow = Axe::SubEffect(*axe->LevelParams(), 0);
    ASSERT_NE(leafRow, nullptr);
    // RepeatTime is counted in frames, so two seconds at 60 steps a second is 120. The rounding
    // keeps the later readings in time with the refills.
    const int refill = static_cast<int>(std::lround(leafRow->RepeatTime()));
    // Stopping at the first refill fixes the phase, so each later block of one full period
    // contains exactly one more refill.
    ASSERT_TRUE(StepUntil([&] { return axe->LeafCount() > 0; }, 5));
    std::vector<int> counts = {axe->LeafCount()};
    for (int pass = 0; pass < 3; ++pass) {
        Steps(refill);
        counts.push_back(axe->LeafCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 4, 6, 6}));
    for (int i = 0; i < axe->LeafCount(); ++i) {
        EXPECT_FALSE(axe->IsDifferentColorLeafAt(i)) << "no buff, no coloured leaf";
        EXPECT_FLOAT_EQ(axe->LeafAt(i)->ScaleRate(), 0.8f);
    }
    // The leaf pool is taken to hold 15, so nine idle means six are lent. This catches leaves that
    // were lent but never entered the stock, which LeafCount alone would not show.
    EXPECT_EQ(15 - Idle(Kind::ESEWoodBattleAxeLeaf), 6) << "a full stock lends no more";
    ASSERT_NE(axe->WindEffect(), nullptr);
    EXPECT_FALSE(axe->WindEffect()->IsReleased());
    EXPECT_FLOAT_EQ(axe->WindEffect()->ScaleRate(), 1.0f);
    Skills().AttackSkills().Remove(SkillKind::EvolvedWoodBattleAxe);
    // All five wind objects being idle again shows that the one held by the process was returned
    // when the skill was removed.
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::ESEWoodBattleAxeWind) == 5; }, 5))
        << "the wind goes with it";
}

// Measures the turn from one step to the next instead of against absolute angles, so the test does
// not depend on where the circle starts.
TEST_F(WoodBattleAxeTest, TheLeavesCircleEvenlyTurningWithTheOwnersFacingWithoutAJump) {
    Axe* axe = Follow(SkillKind::EvolvedWoodBattleAxe, 1);
    ASSERT_NE(axe, nullptr);
    PlayerOf()->characterHorizontalDirection = Direction::Left;
    ASSERT_TRUE(StepUntil([&] { return axe->LeafCount() == 2; }, 5));
    Steps(2);
    std::vector<float> before = LeafAngles(*axe);
    ASSERT_EQ(before.size(), 2u);
    // Two evenly spaced leaves lie opposite each other. The folded difference can come out as 180
    // or -180 depending on which leaf has the larger angle, hence the absolute value.
    EXPECT_NEAR(std::fabs(std::remainder(before[1] - before[0], 360.0f)), 180.0f, 1e-2f) << "evenly spaced";
    for (int i = 0; i < axe->LeafCount(); ++i)
        EXPECT_NEAR((axe->LeafAt(i)->GetPosition() - Center()).magnitude(), kLeafStockRadius, 1e-3f);
    Step();
    std::vector<float> after = LeafAngles(*axe);
    EXPECT_NEAR(std::remainder(after[0] - before[0], 360.0f), 3.0f, 1e-2f) << "counter-clockwise facing left";
    PlayerOf()->characterHorizontalDirection = Direction::Right;
    // The last angle before the facing changes becomes the new base. If the whole turn so far were
    // mirrored instead of just its direction, this step would show a large leap rather than -3.
    before = after;
    Step();
    after = LeafAngles(*axe);
    EXPECT_NEAR(std::remainder(after[0] - before[0], 360.0f), -3.0f, 1e-2f)
        << "clockwise facing right, no jump";
    // Three running steps would turn the leaves by 9 degrees, so a difference near zero shows that
    // the circle stands still.
    game->RequestPauseStatus(true);
    before = LeafAngles(*axe);
    Steps(3);
    after = LeafAngles(*axe);
    EXPECT_NEAR(std::remainder(after[0] - before[0], 360.0f), 0.0f, 1e-2f) << "still in the pause";
    game->RequestPauseStatus(false);
}

TEST_F(WoodBattleAxeTest, ALeafIsShotOnlyAtAnEnemyWithinRangeAndTheOldestGoesFirst) {
    // The enemy is 6 + 1.5 + 1 = 8.5 from the owner. Even a leaf at the nearest point of its
    // circle is still 7 away, beyond the range of 6.
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(kLeafShotRange + kLeafStockRadius + 1.0f, 0.0f, 0.0f));
    Axe* axe = Follow(SkillKind::EvolvedWoodBattleAxe, 1);
    ASSERT_NE(axe, nullptr);
    ASSERT_TRUE(StepUntil([&] { return axe->LeafCount() == 2; }, 5));
    // The pointer is kept now because index 0 will belong to the next leaf once this one has been
    // shot.
    StockLeaf* oldest = axe->LeafAt(0);
    // One second is longer than the 0.2 s before a shot, so a leaf that could reach the enemy
    // would have left by now. It is also shorter than the 2 s refill, so the count of 2 is not
    // disturbed.
    Steps(60);
    EXPECT_EQ(axe->LeafCount(), 2) << "out of range: the leaves stay";
    EXPECT_EQ(15 - Idle(Kind::ESEWoodBattleAxeLeafAttack), 0);
    // MoveEnemy places the transform, so the offset from transform to centre is taken off first.
    // That puts the enemy's centre, not its origin, 5 units from the owner and within range.
    MoveEnemy(*enemy, Center() + Vector3(kLeafShotRange - 1.0f, 0.0f, 0.0f) -
                          (enemy->GetCenterPosition() - enemy->transform()->position()));
    LeafAttack* shot = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto shots = Active<LeafAttack>(Kind::ESEWoodBattleAxeLeafAttack);
            shot = shots.empty() ? nullptr : shots.front();
            return shot != nullptr;
        },
        30));
    EXPECT_TRUE(oldest->IsReleased()) << "the oldest leaf was shot";
    // At most 90 steps have passed since the first refill, short of the 120 until the next, so no
    // new leaf can hide the one that was shot.
    EXPECT_EQ(axe->LeafCount(), 1);
    EXPECT_TRUE(shot->canDestroyByWall) << "a normal leaf stops at walls";
    // A speed of 12 units a second at 60 steps a second is 0.2 a step.
    EXPECT_NEAR(shot->MovePerFrame(), 12.0f / 60.0f, 1e-5f);
}

TEST_F(WoodBattleAxeTest, TheRarityBuffsColourTheNewLeavesAndChooseTheirShotRows) {
    struct Case {
        std::vector<int> buffs;
        int shotRow;
    };
    // Both cases expect row 2, so the gods-rare buff decides the shot row even when the legend
    // buff is held as well. With it, the leaves checked here are all coloured and not left to
    // chance.
    for (const Case& c : {Case{{kLeafGodsBuff}, 2}, Case{{kLeafLegendBuff, kLeafGodsBuff}, 2}}) {
        SCOPED_TRACE("buffs " + std::to_string(c.buffs.size()));
        Axe* axe = Follow(SkillKind::EvolvedWoodBattleAxe, 1, c.buffs);
        ASSERT_NE(axe, nullptr);
        ASSERT_TRUE(StepUntil([&] { return axe->LeafCount() == 2; }, 5));
        for (int i = 0; i < axe->LeafCount(); ++i) {
            EXPECT_TRUE(axe->IsDifferentColorLeafAt(i));
            EXPECT_EQ(axe->LeafAt(i)->LoadedObjects(), Kind::ESEWoodBattleAxeDifferentColorLeaf);
        }
        EXPECT_EQ(axe->GetLeafLevelParams(), Axe::SubEffect(*axe->LevelParams(), c.shotRow));
        Skills().AttackSkills().Remove(SkillKind::EvolvedWoodBattleAxe);
        Step();
        // Any coloured leaf still out after the process is gone is sent back by hand, so the next
        // case starts from an empty circle.
        for (auto* leaf : Active<StockLeaf>(Kind::ESEWoodBattleAxeDifferentColorLeaf))
            leaf->Disappear();
        Step();
    }
    // The legend-rare buff alone: each leaf coloured at its chance, shot with row 1.
    Axe* axe = Follow(SkillKind::EvolvedWoodBattleAxe, 1, {kLeafLegendBuff});
    ASSERT_NE(axe, nullptr);
    int coloured = 0;
    int plain = 0;
    // A pass of 121 steps is one more than the refill period, so each pass sees a refill. Clearing
    // the leaves afterwards means each is counted once. At about two a pass, 40 passes give some
    // 80 leaves, around 24 of them coloured at a chance of 0.3.
    for (int pass = 0; pass < 40; ++pass) {
        Steps(121);
        // The conditional picks which of the two counters is raised.
        for (int i = 0; i < axe->LeafCount(); ++i)
            (axe->IsDifferentColorLeafAt(i) ? coloured : plain) += 1;
        // The shot row follows the oldest leaf, the next to be shot, so it is checked only when
        // that leaf is coloured.
        if (axe->LeafCount() > 0 && axe->IsDifferentColorLeafAt(0))
            EXPECT_EQ(axe->GetLeafLevelParams(), Axe::SubEffect(*axe->LevelParams(), 1));
        for (auto kind : {Kind::ESEWoodBattleAxeLeaf, Kind::ESEWoodBattleAxeDifferentColorLeaf})
            for (auto* leaf : Active<StockLeaf>(kind))
                leaf->Disappear();
    }
    EXPECT_GT(coloured, 0);
    EXPECT_GT(plain, coloured) << "a chance of 0.3";
}

// Fires one leaf of each kind at a wall 1.5 units ahead, using the row that belongs to its kind: 0
// for the normal leaf and 1 for the coloured one.
TEST_F(WoodBattleAxeTest, ADifferentColourLeafPassesWallsWhereANormalOneStops) {
    const Skill::LevelParams& evolved = Params(SkillKind::EvolvedWoodBattleAxe, 1);
    for (const auto& [kind, row, stops] :
         {std::tuple{Kind::ESEWoodBattleAxeLeafAttack, 0, true},
          std::tuple{Kind::ESEWoodBattleAxeDifferentColorLeafAttack, 1, false}}) {
        SCOPED_TRACE(stops ? "normal" : "coloured");
        const Skill::LevelParams* params = Axe::SubEffect(evolved, row);
        ASSERT_NE(params, nullptr);
        const Vector3 from(10.0f, 10.0f, 0.0f);
        engine::GameObject* wall = MakeWall(from + Vector3(1.5f, 0.0f, 0.0f));
        auto* shot = Lend<LeafAttack>(kind, from);
        ASSERT_NE(shot, nullptr);
        shot->Setup(1, params, 10.0f, 1.0f, 0.0f, stops, nullptr);
        // At 0.2 units a step the normal leaf could cover 4 units in this time, well beyond the
        // wall, so its release is due before the steps run out.
        Steps(20);
        EXPECT_EQ(shot->IsReleased(), stops);
        // A leaf that got through is still flying, so its position is read first and then it is
        // dismissed by hand. The stopped one has already been released.
        if (!stops) {
            EXPECT_GT(shot->transform()->position().x, from.x + 2.5f) << "it flew on through the wall";
            shot->Disappear();
        }
        engine::Destroy(wall);
        Steps(2);
    }
}

}  // namespace
}  // namespace skillprocesstest
