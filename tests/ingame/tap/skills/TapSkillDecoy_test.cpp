// The decoy (92) on its sample rows: 9201 (it starts 1 unit ahead, walks 0.05 a frame, at most 6
// units by the sign or 4 without one, counts down 2 s; ScaleRate 1) and its explosion 9250
// (radius 1.5, a life of 18 frames).
#include <gtest/gtest.h>

#include "WalkingBombFixture.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoy.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

using DecoyTest =
    movestest::WalkingBombTest<TapSkillDecoy, SkillKind::TapSkillDecoy, Kind::TapSkillDecoyExplosion>;

// The expected times follow from the rows: the start is 1 ahead and the goal 4 ahead, so 3 units
// at 0.05 a frame take about 60 frames, and the countdown of 120 frames begins when the goal is
// reached. The step counts below add up to that countdown, so a change to one of them shifts the
// windows after it.
TEST_F(DecoyTest, WithoutASignTheDecoyWalksItsDistanceCountsDownAndExplodes) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    const Vector3 centre = Center();
    TapSkillDecoy* decoy = CastBomb(angle);
    ASSERT_NE(decoy, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 1) << "the process waits for the decoy";
    // The tolerance of 0.11 leaves room for two frames of walking, 2 x 0.05, between the cast and
    // this check.
    EXPECT_NEAR((decoy->transform()->position() - (centre + direction)).magnitude(), 0.0f, 0.11f);
    EXPECT_NEAR((decoy->GoalPosition() - (centre + direction * 4.0f)).magnitude(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(decoy->ExplosionStartDelay(), 120.0f);
    // 3 units at 0.05 a frame.
    const int walked = FramesUntilAtGoal(*decoy, 100);
    EXPECT_GE(walked, 57);
    EXPECT_LE(walked, 62);
    EXPECT_NEAR((decoy->transform()->position() - decoy->GoalPosition()).magnitude(), 0.0f, 1e-5f);
    // The enemy stands 1.2 to the side of the goal: inside the blast radius of 1.5, yet off the
    // line the decoy walks.
    const Vector3 side = MathMisc::AngleToDirection(angle + 90.0f) * 1.2f;
    EnemyObject* near = AddEnemy(decoy->GoalPosition() + side);
    ASSERT_NE(decoy->blinkingParticle.Get(), nullptr);
    engine::ParticleSystem& blinking = *decoy->blinkingParticle.Get();
    // 50 of the 120 frames have gone, so the countdown is still in its first half, which ends at
    // 60.
    Steps(50);
    EXPECT_TRUE(blinking.isPlaying());
    EXPECT_FLOAT_EQ(blinking.main.simulationSpeed, 1.0f) << "steady in the first half";
    EXPECT_EQ(ExplosionsLent(), 0);
    // This makes 90 frames in all, well into the second half, where the blinking speeds up while
    // the decoy still stands.
    Steps(40);
    EXPECT_GT(blinking.main.simulationSpeed, 1.0f) << "faster in the second half";
    EXPECT_LT(blinking.main.simulationSpeed, 7.5f);
    // After 90 of the 120 frames about 30 remain, hence the window of 28 to 32.
    const int exploded = FramesUntilGone(*decoy, 60);
    EXPECT_GE(exploded, 28);
    EXPECT_LE(exploded, 32);
    EXPECT_EQ(ExplosionsLent(), 1);
    ASSERT_TRUE(StepUntil([&] { return near->GetHp() < kEnemyHp; }, 10)) << "within the radius of 1.5";
    // The process counted at the cast is given back after the decoy has gone, so two more steps
    // are allowed for it.
    EXPECT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 0; }, 2));
    EXPECT_TRUE(StepUntil([&] { return ExplosionsLent() == 0; }, 30)) << "the explosion ends by its life";
}

TEST_F(DecoyTest, WithoutASignAWallNearerThanItsDistanceStopsItHalfItsScaleShort) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    // The wall's centre at 3.5 lies nearer than the plain distance of 4, so the wall and not the
    // distance sets the goal.
    MakeWall(Center() + direction * 3.5f);
    TapSkillDecoy* decoy = CastBomb(angle);
    ASSERT_NE(decoy, nullptr);
    EXPECT_NEAR((decoy->GoalPosition() - (Center() + direction * 2.5f)).magnitude(), 0.0f, 0.02f)
        << "the wall's near face at 3, less 0.5";
}

TEST_F(DecoyTest, TheSpriteFacesTheWalkAndAGoalAtTheStartCountsDownAtOnce) {
    const Skill::LevelParams& params = Params(SkillKind::TapSkillDecoy, 1);
    // The goal is an x offset from the decoy's start, and mirrored means a negative x scale. A
    // goal at 0 gives no direction to face and is expected to be mirrored like a walk to the
    // right.
    struct Case {
        float goalX;
        bool mirrored;
    };
    for (const Case& walk : {Case{2.0f, true}, Case{-2.0f, false}, Case{0.0f, true}}) {
        SCOPED_TRACE(walk.goalX);
        auto* decoy = Lend<TapSkillDecoy>(Kind::TapSkillDecoy, Center());
        ASSERT_NE(decoy, nullptr);
        // Setup is called directly rather than through a cast, so that the goal can lie to the
        // left, to the right or on the start itself. The 120 is the countdown in frames.
        decoy->Setup(1, &params, 0.0f, 0.0f, 0, 0.0f, 0, Center() + Vector3(walk.goalX, 0.0f, 0.0f), 120.0f,
                     nullptr);
        Steps(2);
        EXPECT_EQ(decoy->transform()->localScale().x < 0.0f, walk.mirrored);
        if (walk.goalX == 0.0f) {
            EXPECT_TRUE(decoy->HasReachedGoal()) << "the walk ends at its first step";
            // Two of the 120 countdown frames were spent by the steps above, which leaves about
            // 118.
            const int gone = FramesUntilGone(*decoy, 200);
            EXPECT_GE(gone, 117);
            EXPECT_LE(gone, 121);
        } else {
            EXPECT_FALSE(decoy->HasReachedGoal());
            // A walk of 2 units takes 40 frames and the countdown 120 more, so the decoy is
            // removed by hand before the next case.
            decoy->Disappear();
        }
        Step();
    }
}

TEST_F(DecoyTest, TheSignAimsWithTheSlideStopsShortOfAWallAndTheCastSendsItsPoint) {
    JoinRoom(100000);
    const float angle = OpenAngle(10.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    // The sign is held first and the cast comes after its release, because the cast takes its goal
    // from the point the sign left on the caster.
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EnemyAttackAreaCircle& circle = *circles.front();
    const Vector3 start = Center() + direction;
    EXPECT_NEAR((circle.transform()->position() - start).magnitude(), 0.0f, 1e-3f) << "no slide, no reach";
    EXPECT_NEAR((Caster().tapSkillSignPosition - circle.transform()->position()).magnitude(), 0.0f, 1e-5f);
    Slide(*button, 50.0f, angle);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * 3.0f)).magnitude(), 0.0f, 1e-3f)
        << "half of MoveDistance 6";
    // A slide of 50 gave half the reach; 250 is far past the full slide and still gives 6 units,
    // so the reach is capped.
    Slide(*button, 250.0f, angle);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * 6.0f)).magnitude(), 0.0f, 1e-3f);
    // The slide is left at its full reach, so it is the wall alone that pulls the circle back: 2.5
    // less half the wall is 2, less 0.5 is 1.5.
    MakeWall(start + direction * 2.5f);
    Steps(2);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * 1.5f)).magnitude(), 0.0f, 0.02f)
        << "the wall's near face at 2, less half the decoy's scale";
    // The point is copied here because the cast resets the caster's sign position to zero, and
    // both the goal and the sent message are compared with it afterwards.
    const Vector3 aimed = Caster().tapSkillSignPosition;
    EXPECT_NEAR((aimed - circle.transform()->position()).magnitude(), 0.0f, 1e-5f);
    button->OnPointerUp();
    Step();
    TapSkillDecoy* decoy = CastBomb(angle);
    ASSERT_NE(decoy, nullptr);
    EXPECT_NEAR((decoy->GoalPosition() - aimed).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(Caster().tapSkillSignPosition, Vector3::zero) << "the next cast starts without a sign";
    ASSERT_EQ(tapSkills->TapSkillRPCPool().size(), 1u);
    EXPECT_NEAR((tapSkills->TapSkillRPCPool()[0].SubPosition - aimed).magnitude(), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(tapSkills->TapSkillRPCPool()[0].Direction, angle);
}

}  // namespace
