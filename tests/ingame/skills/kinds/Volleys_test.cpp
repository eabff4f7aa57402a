// The volleys on their sample rows: the blaze process (305: SkillNum 4, RepeatTime 12 frames,
// CoolTime 120) aiming and skipping its lends, and its ball and fire (301: a 30-frame hop at 7
// units a second, the fire 350 burning 120 frames); the bound bubbles (5001, 5101, 18001: 240
// frames at 6 units a second) and their bombs; lent and set up as the processes do.
#include <cmath>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/kinds/Blaze/AttackSkillBlaze.h"
#include "ingame/skills/kinds/Blaze/PlayerSkillProcessBlaze.h"
#include "ingame/skills/kinds/BoundBubble/AttackSkillBoundBubble.h"

namespace skillprocesstest {
namespace {

class VolleysTest : public SkillProcessTest {
  protected:
    // The balls that showed since the last call, with the frame they showed at.
    struct Thrown {
        float angle;
        int frame;
    };
    void CollectBalls(int frame) {
        for (AttackSkillBlaze* ball : engine::FindObjectsByType<AttackSkillBlaze>()) {
            const std::pair<AttackSkillBlaze*, int> key{ball, ball->attackInstanceUid};
            if (ball->IsReleased() || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            thrown.push_back({ball->Angle(), frame});
        }
    }

    std::vector<std::pair<AttackSkillBlaze*, int>> seen;
    std::vector<Thrown> thrown;
};

TEST_F(VolleysTest, BlazeOfFourAtAnEnemyToTheRightThrowsAt0_90_180_270RepeatTimeApart) {
    AddEnemyCentredAt(Vector3(3.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Blaze, 5);
    Host()->BeginProcessorsSync();
    for (int frame = 0; frame < 200 && thrown.size() < 4; ++frame) {
        Step();
        CollectBalls(frame);
    }
    ASSERT_EQ(thrown.size(), 4u);
    const float expected[] = {0.0f, 90.0f, 180.0f, 270.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(thrown[i].angle, expected[i], 1e-3f) << "ball " << i;
        if (i > 0) {
            EXPECT_EQ(thrown[i].frame - thrown[i - 1].frame, 12) << "ball " << i;
        }
    }
    const auto* process = static_cast<PlayerSkillProcessBlaze*>(Process(SkillKind::Blaze));
    EXPECT_NEAR(process->FirstAngle(), 0.0f, 1e-3f);
}

// With the owner out of control after the first ball the other three are not lent; the volley
// still takes 4 x 12 + 120 frames, so the next one starts where it would have.
TEST_F(VolleysTest, BlazeMadeImpossibleAfterItsFirstBallSkipsTheLendsButKeepsTheWaits) {
    AddEnemyCentredAt(Vector3(3.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Blaze, 5);
    Host()->BeginProcessorsSync();
    int frame = 0;
    for (; frame < 200 && thrown.empty(); ++frame) {
        Step();
        CollectBalls(frame);
    }
    ASSERT_EQ(thrown.size(), 1u);
    const int first = thrown.front().frame;
    PlayerOf()->SetStateEvent(Player::StateEventId::Idle);
    for (; frame < first + 100; ++frame) {
        Step();
        CollectBalls(frame);
    }
    EXPECT_EQ(thrown.size(), 1u) << "no lend while no attack is possible";
    PlayerOf()->SetStateEvent(Player::StateEventId::Control);
    for (; frame < first + 260 && thrown.size() < 2; ++frame) {
        Step();
        CollectBalls(frame);
    }
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_GE(thrown[1].frame - first, 4 * 12 + 120);
    EXPECT_LE(thrown[1].frame - first, 4 * 12 + 120 + 2);
}

TEST_F(VolleysTest, ABallsAngleIsTakenIntoTheCircleAndTellsItsSide) {
    struct Case {
        float angle;
        float normalized;
        bool left;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f, false}, Case{90.0f, 90.0f, false}, Case{90.5f, 90.5f, true},
          Case{180.0f, 180.0f, true}, Case{270.0f, 270.0f, true}, Case{270.5f, 270.5f, false},
          Case{-30.0f, 330.0f, false}, Case{390.0f, 30.0f, false}, Case{-180.0f, 180.0f, true}}) {
        SCOPED_TRACE(c.angle);
        auto* ball = Lend<AttackSkillBlaze>(Kind::AttackSkillBlazeBullet, Center());
        ASSERT_NE(ball, nullptr);
        ball->Setup(1, &Params(SkillKind::Blaze, 1), 10.0f, 1.0f, c.angle);
        EXPECT_NEAR(ball->Angle(), c.normalized, 1e-4f);
        EXPECT_EQ(ball->IsLeft(), c.left);
        ball->Disappear();
    }
}

// Row 301: the ball hops 30 frames (1.5 high at mid-life, its sprite turning from 90 to -90 for a
// throw to the right, up to 270 for one to the left) and lands 3.5 units on; its fire burns the
// enemy there under the re-hit frames for 120 frames, then fades 60 harmlessly and goes back.
TEST_F(VolleysTest, ABallHopsLandsAndLeavesAFireThatBurnsItsLifeThenFadesHarmlessly) {
    struct Case {
        float angle;
        float midSprite;
    };
    float y = 0.0f;
    for (const Case& c : {Case{0.0f, 0.0f}, Case{180.0f, 180.0f}}) {
        SCOPED_TRACE(c.angle);
        const Vector3 from = Center() + Vector3(0.0f, y, 0.0f);
        y += 4.0f;
        const float side = c.angle == 0.0f ? 1.0f : -1.0f;
        EnemyObject* enemy = AddEnemy(from + Vector3(3.5f * side, 0.0f, 0.0f));
        auto* ball = Lend<AttackSkillBlaze>(Kind::AttackSkillBlazeBullet, from);
        ASSERT_NE(ball, nullptr);
        ball->Setup(1, &Params(SkillKind::Blaze, 1), 10.0f, 1.0f, c.angle);
        int hitsByBall = 0;
        ball->onDamage = [&](AttackSkillObject&, EnemyObject&) { ++hitsByBall; };
        Step();  // the hidden step before Play
        ASSERT_TRUE(StepUntil(
            [&] { return ball->IsReleased() || ball->transform()->position().y > from.y + 1.49f; }, 40));
        EXPECT_NEAR(ball->transform()->position().x, from.x + 1.75f * side, 0.15f) << "at mid-flight";
        EXPECT_NEAR(std::remainder(ball->transform()->localEulerAngles().z - c.midSprite, 360.0f), 0.0f,
                    8.0f);
        ASSERT_TRUE(StepUntil([&] { return ball->IsReleased(); }, 20));
        EXPECT_EQ(hitsByBall, 0) << "the ball hits nothing";
        // From the fire's hidden step on, each burn is a drop of the enemy's HP.
        std::int64_t hp = enemy->GetHp();
        int burns = 0, lastBurn = 0, frame = 1;
        Step();
        std::vector<AttackSkillBlazeFire*> fires;
        for (AttackSkillBlazeFire* fire : engine::FindObjectsByType<AttackSkillBlazeFire>())
            if (!fire->IsReleased()) fires.push_back(fire);
        ASSERT_EQ(fires.size(), 1u);
        AttackSkillBlazeFire* fire = fires.front();
        EXPECT_NEAR(fire->transform()->position().x, from.x + 3.5f * side, 0.05f);
        EXPECT_NEAR(fire->transform()->position().y, from.y, 0.05f);
        EXPECT_EQ(fire->levelParams->Master().id, 350);
        for (; frame <= 240 && !fire->IsReleased(); ++frame) {
            if (enemy->GetHp() < hp) {
                ++burns;
                lastBurn = frame;
                hp = enemy->GetHp();
            }
            Step();
        }
        // Once on entering, then at each re-hit (30 frames) within the 120 frames of burning.
        EXPECT_EQ(burns, 4) << "last at " << lastBurn;
        EXPECT_LE(lastBurn, 120) << "nothing in the fade";
        EXPECT_GE(frame, 180);
        EXPECT_LE(frame, 184);
        EXPECT_TRUE(fire->IsReleased());
        map->GetEnemyDictionary().GetOrAdd(4).Remove(enemy->GetEnemyId());
        engine::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(VolleysTest, ABallEndsWithoutAFireOutsideGamingAndAnEvolvedOneLeavesTheEvolvedFire) {
    struct Case {
        SkillKind kind;
        Kind ball;
        Kind fire;
        QuestStateEventId state;
        bool fires;
    };
    for (const Case& c : {Case{SkillKind::Blaze, Kind::AttackSkillBlazeBullet, Kind::AttackSkillBlazeFire,
                               QuestStateEventId::AreaClear, false},
                          Case{SkillKind::HellFire, Kind::AttackSkillEvolvedBlazeBullet,
                               Kind::AttackSkillEvolvedBlazeFire, QuestStateEventId::Gaming, true},
                          Case{SkillKind::Blaze, Kind::AttackSkillBlazeBullet, Kind::AttackSkillBlazeFire,
                               QuestStateEventId::Gaming, true}}) {
        SCOPED_TRACE(NameOf(c.kind));
        auto* ball = Lend<AttackSkillBlaze>(c.ball, Center());
        ASSERT_NE(ball, nullptr);
        ball->Setup(1, &Params(c.kind, 1), 10.0f, 1.0f, 45.0f);
        Step();
        game->battleContext.currentStateEventId = c.state;
        const int idleFires = Idle(c.fire);
        ASSERT_TRUE(StepUntil([&] { return ball->IsReleased(); }, 60));
        EXPECT_EQ(Idle(c.fire), c.fires ? idleFires - 1 : idleFires);
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        Steps(200);
    }
}

// Without an enemy or a breakable on the map the target is the world point (1, 0, 0): a bubble
// shot at it flies that way at SpeedRate, turned along its flight.
TEST_F(VolleysTest, ABubbleWithNoTargetFliesTowardsTheWorldPoint1_0_0) {
    // Clear of the players' bodies.
    const Vector3 from = Center() + Vector3(0.0f, -2.0f, 0.0f);
    const Vector3 target = Host()->GetRandomSkillTargetPosition(from, 0.0f);
    EXPECT_EQ(target, Vector3(1.0f, 0.0f, 0.0f));
    const float angle = MathMisc::CalcAngle(from, target);
    auto* bubble = Lend<AttackSkillBoundBubble>(Kind::AttackSkillBoundBubble, from);
    ASSERT_NE(bubble, nullptr);
    const Skill::LevelParams& params = Params(SkillKind::BoundBubble, 1);
    bubble->Setup(1, &params, 10.0f, 1.0f, angle, false, nullptr);
    Steps(4);
    const engine::Vector2 velocity = bubble->rig->velocity();
    EXPECT_NEAR(velocity.magnitude(), params.SpeedRate(), 1e-3f);
    EXPECT_NEAR(std::remainder(MathMisc::CalcAngle(Vector3(velocity.x, velocity.y, 0.0f)) - angle, 360.0f),
                0.0f, 1e-2f);
    EXPECT_NEAR(std::remainder(bubble->transform()->localEulerAngles().z - angle, 360.0f), 0.0f, 1e-2f);
    game->RequestPauseStatus(true);
    Steps(3);
    EXPECT_NEAR(bubble->rig->velocity().magnitude(), 0.0f, 1e-5f) << "still in the pause";
    game->RequestPauseStatus(false);
    bubble->Disappear();
}

// A bounce squashes a bubble to half its width for 6 action frames; a second bounce 3 frames
// later sets the same half width, and the first restore brings the full width back 6 frames
// after the first bounce. An assist-evolved bubble keeps its width.
TEST_F(VolleysTest, TwoBouncesWithinSixFramesRestoreTheFullWidthSixFramesAfterTheFirst) {
    struct Case {
        SkillKind kind;
        Kind pool;
        bool squashes;
    };
    engine::GameObject* wall = MakeWall(Center() + Vector3(0.0f, -6.0f, 0.0f));
    engine::Collision2D contact;
    contact.collider = wall->GetComponent<engine::Collider2D>();
    for (const Case& c :
         {Case{SkillKind::BoundBubble, Kind::AttackSkillBoundBubble, true},
          Case{SkillKind::AssistEvolvedBoundBubble, Kind::AttackAssistSkillEvolvedBoundBubble, false}}) {
        SCOPED_TRACE(NameOf(c.kind));
        auto* bubble = Lend<AttackSkillBoundBubble>(c.pool, Center());
        ASSERT_NE(bubble, nullptr);
        bubble->Setup(1, &Params(c.kind, 1), 10.0f, 1.0f, 90.0f, false, nullptr);
        Step();
        const float full = bubble->OriginalScale().x;
        ASSERT_GT(full, 0.0f);
        const float squashed = c.squashes ? full * 0.5f : full;
        bubble->OnCollisionEnter2D(contact);
        for (int frame = 1; frame <= 9; ++frame) {
            if (frame == 3) bubble->OnCollisionEnter2D(contact);
            EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, frame < 7 ? squashed : full)
                << "frame " << frame;
            Step();
        }
        EXPECT_FALSE(bubble->IsReleased()) << "a wall does not end it";
        bubble->Disappear();
    }
}

// At its life's end (240 frames) an evolved bubble bursts into the bomb of its form, which hits
// the enemy standing beside it then; a normal bubble leaves nothing.
TEST_F(VolleysTest, AnEvolvedBubbleBurstsIntoItsFormsBombAtItsLifesEndANormalOneLeavesNothing) {
    struct Case {
        SkillKind kind;
        Kind pool;
        Kind bomb;
        bool bursts;
    };
    for (const Case& c : {Case{SkillKind::BoundBubble, Kind::AttackSkillBoundBubble,
                               Kind::AttackSkillEvolvedBoundBubbleBomb, false},
                          Case{SkillKind::EvolvedBoundBubble, Kind::AttackSkillEvolvedBoundBubble,
                               Kind::AttackSkillEvolvedBoundBubbleBomb, true},
                          Case{SkillKind::AssistEvolvedBoundBubble, Kind::AttackAssistSkillEvolvedBoundBubble,
                               Kind::AttackAssistSkillEvolvedBoundBubbleBomb, true}}) {
        SCOPED_TRACE(NameOf(c.kind));
        const Skill::LevelParams& params = Params(c.kind, 1);
        ASSERT_EQ(static_cast<int>(params.LifeTime()), 240);
        auto* bubble = Lend<AttackSkillBoundBubble>(c.pool, Center() + Vector3(0.0f, -2.0f, 0.0f));
        ASSERT_NE(bubble, nullptr);
        bubble->Setup(1, &params, 10.0f, 1.0f, 0.0f, false, nullptr);
        EnemyObject* enemy = AddEnemy(Center() + Vector3(0.0f, 20.0f, 0.0f));
        const int idleBombs = Idle(c.bomb);
        Steps(238);
        ASSERT_FALSE(bubble->IsReleased());
        MoveEnemy(*enemy, bubble->transform()->position() + Vector3(0.0f, 0.9f, 0.0f));
        const std::int64_t hp = enemy->GetHp();
        ASSERT_TRUE(StepUntil([&] { return bubble->IsReleased(); }, 10));
        EXPECT_EQ(Idle(c.bomb), c.bursts ? idleBombs - 1 : idleBombs);
        Steps(3);
        EXPECT_EQ(enemy->GetHp() < hp, c.bursts) << "only a bomb reaches it";
        Steps(40);
        EXPECT_EQ(Idle(c.bomb), idleBombs) << "the bomb leaves after its LifeTime";
        map->GetEnemyDictionary().GetOrAdd(4).Remove(enemy->GetEnemyId());
        engine::Destroy(enemy->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace skillprocesstest
