// The time-stop bomb (125) on its sample rows: 12501 (the rabbit starts 1 unit ahead, hops 0.05 a
// frame, at most 6 units by the sign or 4 without one, counts down 2 s while it swells to 2;
// ScaleRate 1; its skeleton's fall-down "02" lasts 0.5 s) and its explosion 12550 (radius 1.5, a
// life of 18 frames, the time-stop buff 26, 3 taunt seconds).
#include <gtest/gtest.h>

#include "WalkingBombFixture.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBomb.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Measures the rabbit's hop, fall-down, swelling countdown and explosion by its position, its
// scale and the frames that pass. The walking-bomb fixture supplies the cast, the wait for the
// goal and the count of lent explosions from the three template arguments. Tests that aim a cast
// or a sign first pick a direction with enough room before a wall. A derived fixture patches the
// explosion's row so that it hits repeatedly.
class TimeStopBombTest
    : public movestest::WalkingBombTest<TapSkillTimeStopBomb, SkillKind::TapSkillTimeStopBomb,
                                        Kind::TapSkillTimeStopBombExplosion> {
  protected:
    static float Scale(const TapSkillTimeStopBomb& rabbit) { return rabbit.transform()->localScale().y; }
};

TEST_F(TimeStopBombTest, TheRabbitHopsFallsSwellsThroughItsCountdownAndExplodesAtItsGoal) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    const Vector3 centre = Center();
    TapSkillTimeStopBomb* rabbit = CastBomb(angle);
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 1) << "the process waits for the rabbit";
    // The start 1 unit ahead plus the hop of the cast's own step; 0.11 leaves room for two hops of
    // 0.05.
    EXPECT_NEAR((rabbit->transform()->position() - (centre + direction)).magnitude(), 0.0f, 0.11f);
    EXPECT_NEAR((rabbit->GoalPosition() - (centre + direction * 4.0f)).magnitude(), 0.0f, 1e-3f);
    // About 3 units remain at 0.05 a frame, some 60 frames.
    ASSERT_GE(FramesUntilAtGoal(*rabbit, 100), 0);
    // Placed at a right angle to the path, 1.2 units from the goal, so the explosion reaches it
    // with 0.3 to spare.
    EnemyObject* near = AddEnemy(rabbit->GoalPosition() + MathMisc::AngleToDirection(angle + 90.0f) * 1.2f);
    // The fall-down of 30 frames, then the swell and the countdown of 120.
    Steps(25);
    EXPECT_FLOAT_EQ(Scale(*rabbit), 1.0f) << "still falling down";
    ASSERT_NE(rabbit->blinkingParticle.Get(), nullptr);
    EXPECT_FALSE(rabbit->blinkingParticle.Get()->isPlaying());
    Steps(65);
    EXPECT_TRUE(rabbit->blinkingParticle.Get()->isPlaying());
    // 90 frames after the goal, 60 of the countdown's 120 are over. Out-quadratic at one half
    // gives 1 - 0.5 x 0.5 = 0.75, so the scale is near 1.75.
    EXPECT_GT(Scale(*rabbit), 1.5f) << "out-quadratic: most of the swell comes first";
    EXPECT_LT(Scale(*rabbit), 2.0f);
    // 150 frames after the goal.
    const int exploded = FramesUntilGone(*rabbit, 120);
    // 150 frames less the 25 and 65 already stepped leaves 60.
    EXPECT_GE(exploded, 58);
    EXPECT_LE(exploded, 62);
    EXPECT_NEAR(Scale(*rabbit), 2.0f, 0.01f) << "MaximumRabbitScale at the end";
    EXPECT_EQ(ExplosionsLent(), 1);
    ASSERT_TRUE(StepUntil([&] { return near->GetHp() < kEnemyHp; }, 10)) << "within the radius of 1.5";
    EXPECT_EQ(near->ForceHatePlayerId(), 1);
    EXPECT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 0; }, 2));
}

TEST_F(TimeStopBombTest, PausingFreezesTheCountdownAndTheSwell) {
    const float angle = OpenAngle(8.0f);
    TapSkillTimeStopBomb* rabbit = CastBomb(angle);
    ASSERT_NE(rabbit, nullptr);
    ASSERT_GE(FramesUntilAtGoal(*rabbit, 100), 0);
    // 30 frames of fall-down and 30 of the countdown, so 90 are left.
    Steps(60);
    game->RequestPauseStatus(true);
    // Lets the pause take hold before the scale is noted for the comparison.
    Steps(2);
    const float scale = Scale(*rabbit);
    // Far more than the 90 frames left: a countdown that ran on would have exploded by now.
    Steps(200);
    EXPECT_FALSE(rabbit->IsReleased());
    EXPECT_FLOAT_EQ(Scale(*rabbit), scale);
    EXPECT_EQ(ExplosionsLent(), 0);
    game->RequestPauseStatus(false);
    const int exploded = FramesUntilGone(*rabbit, 200);
    // The 90 frames left before the pause are still left after it.
    EXPECT_GE(exploded, 85);
    EXPECT_LE(exploded, 95);
}

TEST_F(TimeStopBombTest, TheRabbitFacesItsHop) {
    const Skill::LevelParams& params = Params(SkillKind::TapSkillTimeStopBomb, 1);
    for (const float goalX : {2.0f, -2.0f}) {
        SCOPED_TRACE(goalX);
        auto* rabbit = Lend<TapSkillTimeStopBomb>(Kind::TapSkillTimeStopBombRabbit, Center());
        ASSERT_NE(rabbit, nullptr);
        // Set up directly with a goal 2 units to one side, without a cast or its process.
        rabbit->Setup(1, &params, 0.0f, 0.0f, 0, 0.0f, 0, nullptr, Center() + Vector3(goalX, 0.0f, 0.0f),
                      2.0f, 2.0f, nullptr);
        Steps(2);
        const engine::Transform* root = rabbit->spineAccessHelper.spineAnimationRoot.Get();
        ASSERT_NE(root, nullptr);
        const Vector3 facing = root->localRotation() * Vector3(1.0f, 0.0f, 0.0f);
        // A half turn about y takes (1, 0, 0) to (-1, 0, 0); for a goal on the left the root stays
        // unturned.
        EXPECT_NEAR(facing.x, goalX > 0.0f ? -1.0f : 1.0f, 1e-4f)
            << "turned about y toward a goal on the right";
        // Ends this rabbit before the loop lends one for the other side.
        rabbit->Disappear();
        Step();
    }
}

// The explosion lives 3 s and hits every 0.5 s: its taunt comes once, from the first hit.
class TimeStopBombLongExplosionTest : public TimeStopBombTest {
  protected:
    std::string RowPatch() const override {
        // The row keeps times in ten-thousandths of a second: 30000 is 3 s and 5000 is 0.5 s.
        return "UPDATE master_skill_effects SET life_time = 30000, hit_repeat_sec = 5000 WHERE id = 12550;";
    }
};

TEST_F(TimeStopBombLongExplosionTest, AnEnemyHitSeveralTimesIsTauntedOnceForTheTauntsFrames) {
    JoinRoom(100000);
    const float angle = OpenAngle(8.0f);
    TapSkillTimeStopBomb* rabbit = CastBomb(angle);
    ASSERT_NE(rabbit, nullptr);
    EnemyObject* enemy = AddEnemy(rabbit->GoalPosition() + MathMisc::AngleToDirection(angle + 90.0f) * 1.2f);
    // About 60 frames of hopping and 150 at the goal fit well within 300.
    ASSERT_GT(FramesUntilGone(*rabbit, 300), 0);
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < kEnemyHp; }, 10));
    const std::int64_t afterFirst = enemy->GetHp();
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < afterFirst; }, 60)) << "a second hit";
    // Counted after the second hit, so a taunt repeated by that hit would show as another entry
    // for this enemy.
    int taunts = 0;
    for (const TapSkillManager::ForceHatePrams& entry : tapSkills->ForceHateParamsList())
        if (entry.EnemyId == enemy->GetEnemyId()) {
            ++taunts;
            EXPECT_EQ(entry.PlayerId, 1);
            // 3 seconds at 60 frames a second.
            EXPECT_EQ(entry.EffectFrame, 180) << "3 seconds";
        }
    EXPECT_EQ(taunts, 1);
}

TEST_F(TimeStopBombTest, TheSignShowsHalfTheExplosionsScaleAtTheSlidReach) {
    // The sign reaches 7 units, so 10 keeps walls out of its way.
    const float angle = OpenAngle(10.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 1.5f);
    // A slide long enough to push the sign to its full reach.
    Slide(*button, 100.0f, angle);
    const Vector3 landing = Center() + direction * 7.0f;
    EXPECT_NEAR((circles.front()->transform()->position() - landing).magnitude(), 0.0f, 1e-3f)
        << "1 unit ahead, then MoveDistance 6";
    // The caster must hold the same landing point that the circle shows.
    EXPECT_NEAR((Caster().tapSkillSignPosition - landing).magnitude(), 0.0f, 1e-3f);
    button->OnPointerUp();
}

}  // namespace
