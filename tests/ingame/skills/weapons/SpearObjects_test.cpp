// The spear's objects on the sample rows: the balls of 3251-3255 (ExSpear) and 3350 (ExEvolvedSpear),
// the released ball 3351, the fire road 3352 and the beam explosion 3353, around sample player 1.
#include <cmath>

#include "AttackFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillEvolvedExSpearFlameWheel.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearBallAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearExplotion.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearRoadAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearSlashAttack.h"
#include "ingame/skills/weapons/Spear/PlayerSkillProcessSpear.h"

namespace attacktest {
namespace {

using Sub = PlayerSkillProcessSpear::SubEffecctIndex;

// Tests here lend the spear's objects and set them up directly, so the process's own timing and
// targeting play no part.
class SpearObjectsTest : public AttackTest {
  protected:
    // Picks one sub effect's row out of the main row of the given level. The enum value is the
    // index into the list, so the order of the enum and of the list must agree.
    const Skill::LevelParams& SubRow(SkillDefs::Kind kind, int level, Sub index) {
        const Skill::LevelParams& main = Params(kind, level);
        EXPECT_TRUE(main.CanUseSubEffectIndex(static_cast<int>(index)));
        return (*main.SubEffectParams())[static_cast<std::size_t>(index)];
    }
    // Asked anew on every call because the owner drifts; an offset measured from a stored centre
    // would slowly go wrong.
    engine::Vector3 Center() const { return players->GetPlayerById(1)->GetCenterPosition(); }
    void SetQuestState(QuestStateEventId state) { game->battleContext.currentStateEventId.SetValue(state); }
};

TEST_F(SpearObjectsTest, ABallCirclesClockwiseForDirection0AndCounterClockwiseFor1AtItsRange) {
    struct Case {
        int level;
        float sign;
    };
    // Levels 1 and 3 turn clockwise, which lowers the angle, and levels 4 and 5 the other way. The
    // sign turns both into one check.
    for (const Case& c : {Case{1, -1.0f}, Case{3, -1.0f}, Case{4, 1.0f}, Case{5, 1.0f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const Skill::LevelParams& row = SubRow(SkillDefs::Kind::ExSpear, c.level, Sub::Ball);
        auto* ball = Lend<EquipmentSkillSpearBallAttack>(Kind::ESSpearBall, Center());
        ASSERT_NE(ball, nullptr);
        // The ball starts at 90 degrees, the value taken off again below. It has no second ball to
        // release, so the callback is null.
        ball->Setup(1, &row, 10.0f, 1.0f, 90.0f, false, nullptr);
        // Eleven steps for ten steps of turning, as the ball begins to play one step after its
        // set-up.
        for (int i = 0; i < 11; ++i)
            Step();
        const float turned = ball->positionAngle() - 90.0f;
        EXPECT_GT(turned * c.sign, 0.0f);
        // The tolerance is one step of turning plus a hundredth for rounding, so nine to eleven
        // steps' worth is accepted, but not a wrong speed.
        EXPECT_NEAR(std::abs(turned), 10.0f * row.SpeedRate(), row.SpeedRate() * 1.01f);
        const engine::Vector3 offset = ball->transform()->position() - Center();
        EXPECT_NEAR(std::hypot(offset.x, offset.y), row.RangeRate(), 0.02f);  // the owner drifts a little
        ASSERT_TRUE(StepUntil([&] { return ball->IsReleased(); }, 400));
        EXPECT_TRUE(ball->IsDisappeared());
    }
}

TEST_F(SpearObjectsTest, ANormalBallGrowsFor30FramesAndShrinksFromLMinus30AnEvolvedOneEndsAtFullSize) {
    struct Case {
        SkillDefs::Kind kind;
        int level;
        Kind objectKind;
        bool shrinks;
    };
    for (const Case& c : {Case{SkillDefs::Kind::ExSpear, 2, Kind::ESSpearBall, true},
                          Case{SkillDefs::Kind::ExEvolvedSpear, 1, Kind::ESESpearBall, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)));
        const Skill::LevelParams& row = SubRow(c.kind, c.level, Sub::Ball);
        // The life time in whole frames, used below both as the expected count and as an index.
        const int life = static_cast<int>(row.LifeTime());
        auto* ball = Lend<EquipmentSkillSpearBallAttack>(c.objectKind, Center());
        ASSERT_NE(ball, nullptr);
        ball->Setup(1, &row, 10.0f, 1.0f, 0.0f, false, nullptr);
        std::vector<float> scales;
        // The limit of 400 ends the loop for a ball that is never released, and the assert after
        // it then reports that.
        while (!ball->IsReleased() && scales.size() < 400) {
            Step();
            // The step that releases the ball adds no entry, so the last entry is the scale the
            // ball had while still in play.
            if (!ball->IsReleased()) scales.push_back(ball->AppearScale());
        }
        ASSERT_TRUE(ball->IsReleased());
        // Played one step after the set-up; gone at L after the play.
        ASSERT_NEAR(static_cast<int>(scales.size()), life + 1, 1);
        // Entry 15 lies inside the 30 frames of growth and entry 31 just after them.
        EXPECT_LT(scales[15], 1.0f);
        EXPECT_FLOAT_EQ(scales[31], 1.0f);
        // The last entry before shrinking may begin. With a life of 120 this is entry 89, one
        // ahead of 90.
        EXPECT_FLOAT_EQ(scales[static_cast<std::size_t>(life - 31)], 1.0f);
        if (c.shrinks) {
            // Thirty frames of shrinking bring the scale down to almost nothing by the last frame,
            // so a ball that vanished at a visible size would fail.
            EXPECT_LT(scales.back(), 0.1f);
        } else {
            EXPECT_FLOAT_EQ(scales.back(), 1.0f);
        }
    }
}

TEST_F(SpearObjectsTest, ABallCompletesItsTaskOnEveryEndButReleasesItsSecondBallOnlyInPlay) {
    const Skill::LevelParams& row = SubRow(SkillDefs::Kind::ExEvolvedSpear, 1, Sub::Ball);
    // Both rounds ask for a second ball, so the quest state alone decides whether the callback
    // runs.
    for (const QuestStateEventId state : {QuestStateEventId::GameOver, QuestStateEventId::Gaming}) {
        SetQuestState(state);
        int released = 0;
        auto* ball = Lend<EquipmentSkillSpearBallAttack>(Kind::ESESpearBall, Center());
        ASSERT_NE(ball, nullptr);
        ball->Setup(1, &row, 10.0f, 1.0f, 0.0f, true, [&](EquipmentSkillSpearBallAttack&) { ++released; });
        // Two steps get the ball into play before it is ended by hand, well ahead of its life
        // time.
        Step();
        Step();
        ball->Disappear();
        // Holds in both states: whoever waits for the ball to finish must not hang because the
        // game is over.
        EXPECT_TRUE(ball->IsDisappeared());
        EXPECT_EQ(released, state == QuestStateEventId::Gaming ? 1 : 0);
    }
}

TEST_F(SpearObjectsTest, AReleasedBallFliesOutFromItsBallsAngleAndRadiusThenShrinksAndLeaves) {
    SetQuestState(QuestStateEventId::Gaming);
    const Skill::LevelParams& ballRow = SubRow(SkillDefs::Kind::ExEvolvedSpear, 1, Sub::Ball);
    const Skill::LevelParams& flightRow = SubRow(SkillDefs::Kind::ExEvolvedSpear, 1, Sub::ReleasedBall);
    // Filled in by the callback when the ball ends, so it stays null if no release takes place.
    EquipmentSkillSpearReleasedBallAttack* flight = nullptr;
    auto* ball = Lend<EquipmentSkillSpearBallAttack>(Kind::ESESpearBall, Center());
    ASSERT_NE(ball, nullptr);
    // The callback receives the ending ball so that the flight can take over its angle and radius
    // during its own set-up. It captures locals by reference, which works because the test waits
    // for the ball's end before it leaves this scope.
    ball->Setup(1, &ballRow, 10.0f, 1.0f, 45.0f, true, [&](EquipmentSkillSpearBallAttack& old) {
        flight = Lend<EquipmentSkillSpearReleasedBallAttack>(Kind::ESESpearReleasedBall, Center());
        flight->Setup(1, &flightRow, old, 10.0f, 1.0f);
    });
    ASSERT_TRUE(StepUntil([&] { return ball->IsReleased(); }, 400));
    ASSERT_NE(flight, nullptr);
    // Taken as the direction of flight; twenty steps later the position must still lie on this
    // line from the owner.
    const float angle = flight->positionAngle();
    for (int i = 0; i < 20; ++i)
        Step();
    const engine::Vector3 offset = flight->transform()->position() - Center();
    // 57.29578 is 180 / pi, from radians to degrees. atan2 answers within -180 to 180, while the
    // ball's angle may have run further, so the remainder removes whole turns: -90 against 630
    // differs by -720 and becomes 0.
    const float off = std::remainder(std::atan2(offset.y, offset.x) * 57.29578f - angle, 360.0f);
    EXPECT_NEAR(off, 0.0f, 0.5f);
    // The flight begins at the ball's own radius, not at the owner, so the distance flown is added
    // to it.
    EXPECT_NEAR(std::hypot(offset.x, offset.y), ballRow.RangeRate() + flight->ReleasedDistance(), 0.02f);
    EXPECT_GT(flight->ReleasedDistance(), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return flight->IsReleased(); }, 400));
    // The flight passes its row's range before it leaves, so the shrinking takes place beyond that
    // range and not within it.
    EXPECT_GT(flight->ReleasedDistance(), flightRow.RangeRate());
}

TEST_F(SpearObjectsTest, TheExplosionGivesItsLandedDamageRateAndTheRoadBurnsItsLifeTime) {
    const Skill::LevelParams& blast = SubRow(SkillDefs::Kind::ExEvolvedSpear, 1, Sub::BeamExplosion);
    EXPECT_FLOAT_EQ(EquipmentSkillSpearExplotion::CreateExtraParam(blast).LandedDamageRate, 1.5f);
    const engine::Vector3 at(12.0f, 12.0f, 0.0f);
    // Enemy and explosion share one point, so the hit does not depend on the explosion's size.
    EnemyObject* enemy = MakeEnemy(at, 1);
    ASSERT_NE(enemy, nullptr);
    auto* explosion = Lend<EquipmentSkillSpearExplotion>(Kind::ESESpearExplosion, at);
    ASSERT_NE(explosion, nullptr);
    explosion->Setup(1, &blast, 10.0f, 1.0f, 0.0f);
    // Empty until a hit is reported, which keeps an explosion that hit nothing apart from one that
    // gave a wrong rate.
    std::optional<float> landed;
    // Reads the rate from the object at the moment of the hit, so it checks what the damage step
    // sees and not only the parsed row.
    explosion->onDamage = [&](AttackSkillObject& self, EnemyObject&) { landed = self.landedDamageRate; };
    ASSERT_TRUE(StepUntil([&] { return explosion->IsReleased(); }, 200));
    ASSERT_TRUE(landed.has_value());
    EXPECT_FLOAT_EQ(*landed, 1.5f);

    const Skill::LevelParams& roadRow = SubRow(SkillDefs::Kind::ExEvolvedSpear, 1, Sub::DamageRoad);
    auto* road = Lend<EquipmentSkillSpearRoadAttack>(Kind::ESESpearFireRoad, at);
    ASSERT_NE(road, nullptr);
    road->Setup(1, &roadRow, 10.0f, 1.0f, 1.0f);
    int frames = 0;
    // The count includes the step that releases the road. The check below accepts the life time
    // itself up to four frames more.
    while (!road->IsReleased() && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, static_cast<int>(roadRow.LifeTime()) + 2, 2);
}

// The thrust's particles play at its effect speed and are lent again at speed 1; the flame wheel's
// play at its rotation speed only above 1, and are lent again at their recorded speed.
TEST_F(SpearObjectsTest, TheThrustAndFlameWheelParticlesPlayAtTheirSpeedRateAndComeBackAtTheirOwn) {
    const Skill::LevelParams& thrustRow = Params(SkillDefs::Kind::ExSpear, 1);
    // The wheel gets the beam explosion's row both as its own row and as its last argument; the
    // speeds checked here come from the rate passed in.
    const Skill::LevelParams& wheelRow = SubRow(SkillDefs::Kind::ExEvolvedSpear, 1, Sub::BeamExplosion);
    struct Case {
        float rate;
        float thrustSpeed;
        float wheelSpeed;
    };
    // The third rate separates the two rules: at 0.5 the thrust's particles slow down, while the
    // wheel's stay at 1.
    for (const Case& c : {Case{2.0f, 2.0f, 2.0f}, Case{1.0f, 1.0f, 1.0f}, Case{0.5f, 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.rate);
        auto* thrust = Lend<EquipmentSkillSpearSlashAttack>(Kind::ESSpearSlash, Center());
        ASSERT_NE(thrust, nullptr);
        // Exactly one particle system is expected, so the checks on entry 0 cover the whole list.
        // The wheel is held to the same below.
        ASSERT_EQ(thrust->simulationSpeedParticles.size(), 1u);
        engine::ParticleSystem* sparks = thrust->simulationSpeedParticles[0].Get();
        ASSERT_NE(sparks, nullptr);
        thrust->Setup(1, &thrustRow, 10.0f, 1.0f, 0.0f, c.rate, 0, -1);
        auto* wheel = Lend<EquipmentSkillEvolvedExSpearFlameWheel>(Kind::ESESpearFlameWheel, Center());
        ASSERT_NE(wheel, nullptr);
        ASSERT_EQ(wheel->alphaParticles.size(), 1u);
        engine::ParticleSystem* flames = wheel->alphaParticles[0].Get();
        ASSERT_NE(flames, nullptr);
        wheel->Setup(1, &wheelRow, 10.0f, 1.0f, c.rate, 0.1f, &wheelRow);
        Steps(3);
        EXPECT_FLOAT_EQ(sparks->main.simulationSpeed, c.thrustSpeed);
        EXPECT_FLOAT_EQ(flames->main.simulationSpeed, c.wheelSpeed);
        // Both have to finish before the reset, as an object is lent again only after its release.
        ASSERT_TRUE(StepUntil([&] { return thrust->IsReleased() && wheel->IsReleased(); }, 600));
        // The pool resets an object when it lends it again.
        thrust->Reset();
        wheel->Reset();
        EXPECT_FLOAT_EQ(sparks->main.simulationSpeed, 1.0f);
        // At rate 2 this shows that a changed speed is put back. At 1 and 0.5 the wheel's speed
        // was 1 all along, so there it shows that the reset does no harm.
        EXPECT_FLOAT_EQ(flames->main.simulationSpeed, 1.0f);
    }
}

}  // namespace
}  // namespace attacktest
