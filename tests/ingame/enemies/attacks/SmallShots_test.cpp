// The small common shots on the arrow's row (6 units a second) beside the sample player: the
// spinning ball, the homing ball and its shrinking turn allowance, the gunner bullet's and the
// arrow's facing, the mud dumpling's hop and its second collider, and none of them moving in the
// action pause.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EnemyAttackFixture.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/attacks/shots/EnemyArrow.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBall.h"
#include "ingame/enemies/attacks/shots/EnemyAttackGunnerBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackJackalopeMudDumpling.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

class SmallShotTest : public EnemyAttackTest {
  protected:
    // The arrow's row: 6 units a second for 2 s, no penetration.
    const KorvoMasterData::MasterEnemyAttack& Row() const { return ZakoAttack(4); }

    template <class T>
    T* Lend(Loaded kind, Vec at) {
        auto* shot = catalogue->LendOrInstantiate<T>(kind, at, engine::Quaternion::identity, nullptr);
        if (shot) shot->transform()->SetPosition(at);
        return shot;
    }
};

// Each flies 0.1 a frame at row speed 6 (the balls turning 5 degrees a frame) and, with the
// action paused (enemy clock 0), neither moves nor turns nor ages.
TEST_F(SmallShotTest, EachFliesATenthOfAUnitAFrameAndStandsStillInThePause) {
    PlacePlayer(player, Ground() + Vec(0, 8, 0));
    Step();
    struct Case {
        const char* name;
        std::function<EnemyAttackSimpleBulletBaseObject*(Vec)> make;
        bool spins;
    };
    const Case cases[] = {
        {"ball",
         [&](Vec at) {
             auto* ball = Lend<EnemyAttackBall>(Loaded::EnemyAttackBall, at);
             ball->Setup(0.0f, nullptr, Row());
             return ball;
         },
         true},
        {"homing ball without a turn",
         [&](Vec at) {
             auto* ball = Lend<EnemyAttackHomingBall>(Loaded::EnemyAttackHomingBall, at);
             ball->Setup(player->PlayerId, 0.0f, 0.0f, 0.0f, nullptr, Row(), false, true);
             return ball;
         },
         true},
        {"gunner bullet",
         [&](Vec at) {
             auto* bullet = Lend<EnemyAttackGunnerBullet>(Loaded::EnemyAttackGunnerBullet, at);
             bullet->Setup(0.0f, nullptr, Row());
             return bullet;
         },
         false},
        {"mud dumpling",
         [&](Vec at) {
             auto* dumpling =
                 Lend<EnemyAttackJackalopeMudDumpling>(Loaded::EnemyAttackJackalopeMudDumpling, at);
             dumpling->Setup(0.0f, nullptr, Row(), {});
             return dumpling;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyAttackSimpleBulletBaseObject* shot = c.make(Ground());
        ASSERT_NE(shot, nullptr);
        Steps(2);
        Vec last = shot->transform()->position();
        float turn = shot->transform()->eulerAngles().z;
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            const Vec now = shot->transform()->position();
            EXPECT_NEAR(now.x - last.x, 0.1f, 1e-4f);
            EXPECT_NEAR(now.y - last.y, 0.0f, 1e-4f);
            const float turned = AngleBetween(shot->transform()->eulerAngles().z, turn);
            EXPECT_NEAR(turned, c.spins ? 5.0f : 0.0f, 0.01f);
            last = now;
            turn = shot->transform()->eulerAngles().z;
        }
        const float aged = shot->Timer();
        GameManager::Instance()->RequestPauseStatus(true);
        Steps(10);
        EXPECT_NEAR((shot->transform()->position() - last).magnitude(), 0.0f, 1e-5f);
        EXPECT_NEAR(AngleBetween(shot->transform()->eulerAngles().z, turn), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(shot->Timer(), aged);
        GameManager::Instance()->RequestPauseStatus(false);
        shot->EraseBullet();
        Step();
    }
}

// Allowance 3, reduction 0.05 a frame: at most 2.95 degrees in the first frame, 2 in the 20th,
// none from the 60th on (it never turns away); without a targetable target it flies straight.
TEST_F(SmallShotTest, AHomingBallsTurnShrinksToZero) {
    struct Case {
        const char* name;
        bool plainValues;
        bool targetable;
    };
    for (const Case& c : {Case{"row", false, true}, Case{"plain values", true, true},
                          Case{"target not targetable", false, false}}) {
        SCOPED_TRACE(c.name);
        // The player far above: every turn is limited by the allowance.
        PlacePlayer(player, Ground() + Vec(-8, 30, 0));
        SetTargetable(c.targetable);
        Step();
        auto* ball = Lend<EnemyAttackHomingBall>(Loaded::EnemyAttackHomingBall, Ground());
        ASSERT_NE(ball, nullptr);
        if (c.plainValues)
            ball->Setup(0.0f, 10, 1.0f, 1.0f, 6.0f, 600.0f, ElementDefs::Type::None, false, true,
                        InGameBuffDefs::Kind::None, player->PlayerId, 3.0f, 0.05f);
        else
            ball->Setup(player->PlayerId, 3.0f, 0.05f, 0.0f, nullptr, Row(), false, true);
        // The turn of each step it flew in.
        std::vector<float> turns;
        float last = ball->Angle();
        Vec at = ball->transform()->position();
        for (int step = 0; step < 80 && turns.size() < 70; ++step) {
            Step();
            if (ball->transform()->position() == at) continue;
            turns.push_back(ball->Angle() - last);
            last = ball->Angle();
            at = ball->transform()->position();
        }
        if (!c.targetable) {
            for (float turn : turns)
                EXPECT_FLOAT_EQ(turn, 0.0f);
            EXPECT_GT(ball->transform()->position().x - Ground().x, 1.0f) << "it flies on";
        } else {
            ASSERT_GE(turns.size(), 65u);
            EXPECT_NEAR(turns[0], 2.95f, 1e-3f);
            EXPECT_NEAR(turns[19], 2.0f, 1e-3f);
            for (std::size_t frame = 60; frame < turns.size(); ++frame)
                EXPECT_NEAR(turns[frame], 0.0f, 1e-4f) << "frame " << frame + 1;
            EXPECT_FLOAT_EQ(ball->RotatableAngle(), 0.0f);
        }
        ball->EraseBullet();
        SetTargetable(true);
        Step();
    }
}

// Fired at angle 0: an arrow faces -90 (its picture points up), a gunner bullet 0.
TEST_F(SmallShotTest, StraightShotsFaceTheirFlight) {
    struct Case {
        const char* name;
        Loaded kind;
        float facing;
    };
    for (const Case& c : {Case{"arrow", Loaded::EnemyArrow, -90.0f},
                          Case{"gunner bullet", Loaded::EnemyAttackGunnerBullet, 0.0f}}) {
        SCOPED_TRACE(c.name);
        auto* shot = Lend<EnemyAttackSimpleBulletBaseObject>(c.kind, Ground());
        ASSERT_NE(shot, nullptr);
        shot->Setup(0.0f, nullptr, Row());
        Steps(2);
        EXPECT_NEAR(AngleBetween(shot->transform()->localEulerAngles().z, c.facing), 0.0f, 0.01f);
        shot->EraseBullet();
        Step();
    }
}

// The picture hops 1 unit above the path at frame 20 and is back on it at frame 40; the second
// collider hurts the player it meets, and the end hands its last position to the thrower.
TEST_F(SmallShotTest, AMudDumplingHopsAndHitsThroughItsSecondCollider) {
    PlacePlayer(player, Ground() + Vec(6, 0, 0));
    Step();
    auto* dumpling = Lend<EnemyAttackJackalopeMudDumpling>(Loaded::EnemyAttackJackalopeMudDumpling, Ground());
    ASSERT_NE(dumpling, nullptr);
    ASSERT_NE(dumpling->imageObject, nullptr);
    ASSERT_NE(dumpling->damageCollider, nullptr);
    std::vector<Vec> ends;
    dumpling->Setup(0.0f, nullptr, Row(), [&](Vec at) { ends.push_back(at); });
    dumpling->SetAttackPower(10);
    const Vec rest = dumpling->imageObject->transform()->localPosition();
    int flown = 0;
    const float start = dumpling->Timer();
    auto stepTo = [&](int frames) {
        while (dumpling->Timer() - start < static_cast<float>(frames) - 0.5f && flown < 100) {
            Step();
            ++flown;
        }
    };
    stepTo(20);
    EXPECT_NEAR(dumpling->imageObject->transform()->localPosition().y - rest.y, 1.0f, 1e-3f);
    stepTo(40);
    EXPECT_NEAR(dumpling->imageObject->transform()->localPosition().y - rest.y, 0.0f, 1e-3f);
    const int full = player->statuses.CurrentHp();
    // Only the second collider reaches the player: the dumpling's own is switched off.
    dumpling->gameObject()->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    EXPECT_TRUE(StepUntil([&] { return dumpling->IsReleased(); }, 120)) << "it ends on the player";
    EXPECT_LT(player->statuses.CurrentHp(), full);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_LT((ends[0] - player->GetCenterPosition()).magnitude(), 1.0f);
}

}  // namespace
}  // namespace enemyattacks
