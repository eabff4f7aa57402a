// The thrown bomb (its flight, warning, arc and flashing, its end handed to the thrower), the bomb
// explosion's ten live frames, and the boomerang's flight out, hover and return on the arrow's row
// (6 units a second) beside the sample player.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyAttackFixture.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

class BombsAndBoomerangTest : public EnemyAttackTest {
  protected:
    // The arrow's row: 6 units a second, no penetration.
    const KorvoMasterData::MasterEnemyAttack& Row() const { return ZakoAttack(4); }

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
