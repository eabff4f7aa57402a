// The thrown bomb (its flight, warning, arc and flashing, its end handed to the thrower), the bomb
// explosion's ten live frames, the poison bomb's timed hop and the rolling bomb's roll, and the
// boomerang's flight out, hover and return on the arrow's row (6 units a second) beside the sample
// player.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyAttackFixture.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackPoisonBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackRollingBomb.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

class BombsAndBoomerangTest : public EnemyAttackTest {
  protected:
    // The arrow's row: 6 units a second, no penetration.
    const KorvoMasterData::MasterEnemyAttack& Row() const { return ZakoAttack(4); }

    // The arrow's row with a life of one second (60 frames) and the given wall action.
    KorvoMasterData::MasterEnemyAttack SecondRow(WallAction wall = WallAction::None) const {
        KorvoMasterData::MasterEnemyAttack row = Row();
        row.life_time = 10000;
        row.bullet_wall_action = static_cast<int>(wall);
        row.Initialize({});
        return row;
    }

    template <class T>
    T* Lend(Loaded kind, Vec at) {
        auto* made = catalogue->LendOrInstantiate<T>(kind, at, engine::Quaternion::identity, nullptr);
        if (made) made->transform()->SetPosition(at);
        return made;
    }
};

// 4 units at 6 a second: 40 frames of flight and of warning (diameter 2 at the landing point), the
// arc's peak of 0.667 at frame 20; the landing hands the landing point over once and takes the
// warning away.
TEST_F(BombsAndBoomerangTest, AFourUnitBombFliesFortyFramesUnderItsArc) {
    PlacePlayer(player, Ground() + Vec(0, 8, 0));
    Step();
    auto* bomb = Lend<EnemyAttackBomb>(Loaded::EnemyAttackBomberBomb, Ground());
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->imageObject, nullptr);
    std::vector<Vec> explosions;
    bomb->Setup(nullptr, 0.0f, Row(), 4.0f, 2.0f, [&](Vec at) { explosions.push_back(at); });
    EXPECT_FLOAT_EQ(bomb->TotalTimer(), 40.0f);
    EXPECT_FLOAT_EQ(bomb->LifeTime(), 40.0f);
    EnemyAttackAreaCircle* circle = bomb->AreaCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->timeLimit, 40.0f);
    EXPECT_FLOAT_EQ(circle->maxRadius, 1.0f);
    EXPECT_NEAR((circle->transform()->position() - (Ground() + Vec(4, 0, 0))).magnitude(), 0.0f, 1e-4f);
    const Vec rest = bomb->imageObject->localPosition();
    int steps = 0;
    while (bomb->Timer() < 19.5f && steps++ < 50)
        Step();
    EXPECT_NEAR(bomb->imageObject->localPosition().y - rest.y, 0.667f, 1e-3f);
    while (explosions.empty() && steps++ < 60)
        Step();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(steps, 40, 1);
    // Where it is at its 40th frame (the flight frames, 4 / (6 / 60), fall a hair short of 40).
    EXPECT_NEAR((explosions[0] - (Ground() + Vec(4, 0, 0))).magnitude(), 0.0f, 0.11f);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBomberBomb), 0);
    Steps(3);
    EXPECT_EQ(explosions.size(), 1u) << "it lands once";
}

// A longer flight: plain up to frame 30 and from 30 to 40, bright from 40 to 50, plain from 50 to
// 60; a flight of more than 120 frames peaks at 2.
TEST_F(BombsAndBoomerangTest, ALongBombFlashesTenFramesOfTwentyFromFrameThirty) {
    PlacePlayer(player, Ground() + Vec(0, 8, 0));
    Step();
    auto* bomb = Lend<EnemyAttackBomb>(Loaded::EnemyAttackBomberBomb, Ground());
    ASSERT_NE(bomb, nullptr);
    bomb->Setup(nullptr, 0.0f, Row(), 16.0f, 2.0f, {});
    EXPECT_FLOAT_EQ(bomb->Arc().PeakHeight(), 2.0f);
    struct Case {
        float frame;
        bool bright;
    };
    for (const Case& c :
         {Case{25, false}, Case{35, false}, Case{45, true}, Case{55, false}, Case{65, true}}) {
        int guard = 0;
        while (bomb->Timer() < c.frame - 0.5f && guard++ < 80)
            Step();
        SCOPED_TRACE(c.frame);
        const engine::Color expected = c.bright ? EnemyAttackBomb::matColor : EnemyAttackBomb::defaultColor;
        EXPECT_FLOAT_EQ(bomb->CurrentColor().r, expected.r);
    }
    bomb->EraseBullet();
    Step();
    EXPECT_EQ(bomb->AreaCircle(), nullptr) << "an early end takes the warning too";
}

// A player who stands in the explosion at once is hurt; one who enters after its 10th frame is not;
// the explosion goes once its animation has played.
TEST_F(BombsAndBoomerangTest, AnExplosionHurtsOnlyInItsFirstTenFrames) {
    for (int late : {0, 12}) {
        SCOPED_TRACE(late);
        PlacePlayer(player, Ground() + Vec(6, 0, 0));
        Step();
        auto* blast = Lend<EnemyAttackBombExplosion>(Loaded::EnemyAttackBomberBombExplosion, Ground());
        ASSERT_NE(blast, nullptr);
        blast->Setup(nullptr, Row());
        blast->SetAttackPower(50);
        Steps(late);
        EXPECT_EQ(blast->ColliderEnabled(), late == 0);
        const int full = player->statuses.MaxHp;
        player->statuses.SetCurrentHp(full);
        PlacePlayer(player, Ground());
        Steps(3);
        if (late == 0)
            EXPECT_LT(player->statuses.CurrentHp(), full) << "entered at once: hurt";
        else
            EXPECT_EQ(player->statuses.CurrentHp(), full) << "entered after its 10th frame: unhurt";
        Steps(60);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBomberBombExplosion), 0);
    }
}

// The random bombs set their explosion up through the plain row set-up: each use from the pool,
// the first and those lent again after an explosion played through, hurts for its ten frames and
// goes with its animation, not in the step it was lent.
TEST_F(BombsAndBoomerangTest, AnExplosionLentAgainByTheRowSetupStartsAgain) {
    for (int use = 0; use < 3; ++use) {
        SCOPED_TRACE(use);
        PlacePlayer(player, Ground() + Vec(6, 0, 0));
        Step();
        auto* blast = Lend<EnemyAttackBombExplosion>(Loaded::EnemyAttackBomberBombExplosion, Ground());
        ASSERT_NE(blast, nullptr);
        static_cast<EnemyAttackSimpleBulletBaseObject*>(blast)->Setup(0.0f, nullptr, Row(), true, {}, {});
        blast->SetAttackPower(50);
        EXPECT_TRUE(blast->ColliderEnabled());
        Step();
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBomberBombExplosion), 1) << "alive after its lend step";
        EXPECT_TRUE(blast->ColliderEnabled());
        const int full = player->statuses.MaxHp;
        player->statuses.SetCurrentHp(full);
        PlacePlayer(player, Ground());
        Steps(3);
        EXPECT_LT(player->statuses.CurrentHp(), full);
        Steps(60);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBomberBombExplosion), 0);
    }
}

// A poison bomb thrown 6 units over its row's life of 60 frames: 0.1 a frame, a hop peaking at 5
// at frame 30, its warning (diameter 2, 60 frames) at the landing point, plain to frame 30, bright
// from 40 to 50; at frame 60 the landing point handed over once and the warning gone.
TEST_F(BombsAndBoomerangTest, APoisonBombHopsOverItsRowsLifeAndLandsOnce) {
    PlacePlayer(player, Ground() + Vec(0, 8, 0));
    Step();
    const KorvoMasterData::MasterEnemyAttack row = SecondRow();
    auto* bomb = Lend<EnemyAttackPoisonBomb>(Loaded::EnemyAttackPoisonBomb, Ground());
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->imageObject, nullptr);
    std::vector<Vec> explosions;
    bomb->Setup(0.0f, nullptr, row, 6.0f, 2.0f, [&](Vec at) { explosions.push_back(at); });
    EXPECT_FLOAT_EQ(bomb->Arc().TotalTimer(), 60.0f);
    EXPECT_FLOAT_EQ(bomb->Arc().StepPerFrame(), 0.1f);
    EnemyAttackAreaCircle* circle = bomb->AreaCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->timeLimit, 60.0f);
    EXPECT_FLOAT_EQ(circle->maxRadius, 1.0f);
    EXPECT_NEAR((circle->transform()->position() - (Ground() + Vec(6, 0, 0))).magnitude(), 0.0f, 1e-4f);
    const Vec rest = bomb->imageObject->localPosition();
    struct Case {
        float frame;
        bool bright;
    };
    int steps = 0;
    for (const Case& c :
         {Case{25, false}, Case{30, false}, Case{35, false}, Case{45, true}, Case{55, false}}) {
        while (bomb->Timer() < c.frame - 0.5f && steps++ < 80)
            Step();
        SCOPED_TRACE(c.frame);
        EXPECT_FLOAT_EQ(bomb->CurrentColor().r, c.bright ? BombFlash::matColor.r : BombFlash::defaultColor.r);
        if (c.frame == 30) {
            EXPECT_NEAR(bomb->imageObject->localPosition().y - rest.y, 5.0f, 1e-3f);
            EXPECT_NEAR((bomb->transform()->position() - (Ground() + Vec(3, 0, 0))).magnitude(), 0.0f, 0.11f);
        }
    }
    while (explosions.empty() && steps++ < 80)
        Step();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(steps, 60, 1);
    EXPECT_NEAR((explosions[0] - (Ground() + Vec(6, 0, 0))).magnitude(), 0.0f, 0.11f);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonBomb), 0);
    EXPECT_EQ(bomb->AreaCircle(), nullptr);
    EXPECT_FALSE(circle->gameObject()->activeSelf()) << "the warning went back with it";
    Steps(3);
    EXPECT_EQ(explosions.size(), 1u) << "it lands once";
}

// A player in its path is hit as by a shot and ends the bomb there: no explosion, no warning left.
TEST_F(BombsAndBoomerangTest, APoisonBombThatHitsAPlayerEndsWithoutExploding) {
    PlacePlayer(player, Ground() + Vec(1.5f, 0, 0));
    Step();
    const KorvoMasterData::MasterEnemyAttack row = SecondRow();
    auto* bomb = Lend<EnemyAttackPoisonBomb>(Loaded::EnemyAttackPoisonBomb, Ground());
    ASSERT_NE(bomb, nullptr);
    int explosions = 0;
    bomb->Setup(0.0f, nullptr, row, 6.0f, 2.0f, [&](Vec) { ++explosions; });
    bomb->SetAttackPower(50);
    EnemyAttackAreaCircle* circle = bomb->AreaCircle();
    ASSERT_NE(circle, nullptr);
    const int full = player->statuses.MaxHp;
    player->statuses.SetCurrentHp(full);
    for (int step = 0; step < 80 && LentAttacks(Loaded::EnemyAttackPoisonBomb) > 0; ++step)
        Step();
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonBomb), 0);
    EXPECT_LT(player->statuses.CurrentHp(), full);
    EXPECT_EQ(explosions, 0);
    EXPECT_FALSE(circle->gameObject()->activeSelf()) << "the warning went back with it";
}

// A rolling bomb on the arrow's row for 60 frames: 6 units of roll with the warning at their end
// for its life, a hop of 1 at frame 20 and down again at 40, the explosion handed over at its life's
// end. A destroying wall on its way explodes it there and takes the warning.
TEST_F(BombsAndBoomerangTest, ARollingBombRollsItsLifeAndExplodesAtItsEndOrAWall) {
    for (bool walled : {false, true}) {
        SCOPED_TRACE(walled ? "a wall at 2" : "open ground");
        PlacePlayer(player, Ground() + Vec(0, 8, 0));
        engine::GameObject* wall = walled ? MakeWall(Ground() + Vec(2.3f, 0, 0), {0.2f, 4.0f}) : nullptr;
        Step();
        const KorvoMasterData::MasterEnemyAttack row = SecondRow(WallAction::Destroy);
        auto* bomb = Lend<EnemyAttackRollingBomb>(Loaded::EnemyAttackRollingBomb, Ground());
        ASSERT_NE(bomb, nullptr);
        ASSERT_NE(bomb->imageObject, nullptr);
        std::vector<Vec> explosions;
        bomb->Setup(nullptr, 0.0f, row, 2.0f, [&](Vec at) { explosions.push_back(at); });
        EXPECT_FLOAT_EQ(bomb->Length(), 6.0f);
        EnemyAttackAreaCircle* circle = bomb->AreaCircle();
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->timeLimit, 60.0f);
        EXPECT_NEAR((circle->transform()->position() - (Ground() + Vec(6, 0, 0))).magnitude(), 0.0f, 1e-4f);
        int steps = 0;
        if (!walled) {
            while (bomb->Timer() < 19.5f && steps++ < 30)
                Step();
            EXPECT_NEAR(bomb->JumpOffsetY(), 1.0f, 1e-3f);
            while (bomb->Timer() < 39.5f && steps++ < 50)
                Step();
            EXPECT_NEAR(bomb->JumpOffsetY(), 0.0f, 0.02f);
        }
        while (explosions.empty() && steps++ < 80)
            Step();
        ASSERT_EQ(explosions.size(), 1u);
        const float reach = walled ? 2.2f : 6.0f;
        EXPECT_NEAR(explosions[0].x - Ground().x, reach, walled ? 0.35f : 0.11f);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackRollingBomb), 0);
        EXPECT_FALSE(circle->gameObject()->activeSelf()) << "the warning went back with it";
        if (wall) engine::Destroy(wall);
        Step();
    }
}

// At a target 4 units to the right, speed 6 and no braking: 40 frames out at 0.1 a frame, the
// hover, and the way back of |distance| x returnSpeed steps; with returnSpeed 0 it ends at the turn.
// Its wait completes as it ends; thrown to the right it spins against its rotation speed.
TEST_F(BombsAndBoomerangTest, ABoomerangFliesOutHoversAndComesBack) {
    struct Case {
        float keepSecond;
        float returnSpeed;
        int hover;
        int back;
    };
    for (const Case& c : {Case{0.0f, 10.0f, 0, 40}, Case{0.5f, 10.0f, 30, 40}, Case{0.0f, 0.0f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.keepSecond << " s, return " << c.returnSpeed);
        PlacePlayer(player, Ground() + Vec(4, 0, 0));
        Step();
        auto* axe = Lend<EnemyAttackBoomerangBullet>(Loaded::EnemyAttackMinotaurAxe, Ground());
        ASSERT_NE(axe, nullptr);
        axe->Setup(player, nullptr, {}, Row(), 10.0f, c.keepSecond, 0.0f, c.returnSpeed);
        engine::Task<void> wait = axe->WaitForDisappearedTask();
        EXPECT_FALSE(axe->IsThrowingLeft());
        EXPECT_FLOAT_EQ(axe->RotationSpeed(), -10.0f);
        PlacePlayer(player, Ground() + Vec(0, 6, 0));
        int out = 0;
        int hover = 0;
        Vec turn;
        Vec last;
        for (int step = 0; step < 200 && !wait.IsCompleted(); ++step) {
            const Vec before = axe->transform()->position();
            Step();
            if (wait.IsCompleted()) break;
            last = axe->transform()->position();
            if (axe->CurrentPhase() == EnemyAttackBoomerangBullet::Phase::Start) {
                EXPECT_NEAR((axe->transform()->position() - before).magnitude(), 0.1f, 1e-4f);
                ++out;
                turn = axe->transform()->position();
            } else if (axe->CurrentPhase() == EnemyAttackBoomerangBullet::Phase::Keep) {
                ++hover;
            }
        }
        ASSERT_TRUE(wait.IsCompleted());
        EXPECT_NEAR(out, 40, 1) << "the far point is where the target stood";
        EXPECT_NEAR((turn - Ground()).magnitude(), 4.0f, 0.11f);
        EXPECT_NEAR(hover, c.hover, 1);
        EXPECT_EQ(axe->ReturnSteps(), c.back);
        EXPECT_NEAR((last - (c.back > 0 ? Ground() : turn)).magnitude(), 0.0f, 0.15f);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackMinotaurAxe), 0);
    }
}

}  // namespace
}  // namespace enemyattacks
