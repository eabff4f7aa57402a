// The falling barrel (85) on its sample rows: 8501 (a barrel of radius 0.3 whose picture starts
// 3 units up, falling 0.005 a frame faster for 60 frames, a life of 180 frames) and its explosion
// 8550 (radius 1.5, 2 taunt seconds on top of the caster's).
#include <gtest/gtest.h>

#include "TapSkillKindFixture.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeBarrel.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Follows a barrel from its cast to its landing and on to the explosion it leaves. CastBarrel
// answers the single barrel in play, FramesUntilGone steps until that barrel is released, and
// ExplosionsLent then reads the explosion's pool to tell whether the landing burst. The
// parameterised suite runs the same path on patched master rows, and the last test looks at the
// sign instead of a cast.
class SpredSakeTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillSpredSake; }

    // The cast's barrel, lent at once.
    TapSkillSpredSakeBarrel* CastBarrel() {
        if (!Cast()) return nullptr;
        const std::vector<TapSkillSpredSakeBarrel*> barrels = Active<TapSkillSpredSakeBarrel>();
        return barrels.size() == 1 ? barrels.front() : nullptr;
    }
    int ExplosionsLent() const { return LentOfOne(Kind::TapSkillSpredSakeExplosion); }
};

TEST_F(SpredSakeTest, TheBarrelLandsOnTheCasterAndItsExplosionHurtsAndTauntsTheEnemiesAround) {
    ASSERT_EQ(Caster().GetTapSkillKind(), SkillKind::TapSkillSpredSake);
    // With no deck buffs the taunt's length comes from the row alone, which the check of 120
    // frames below relies on.
    ReplaceBuffs(Caster(), {});
    EnemyObject* near = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    EnemyObject* far = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    const Vector3 centre = Center();
    TapSkillSpredSakeBarrel* barrel = CastBarrel();
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends in its first frame";
    EXPECT_NEAR((barrel->transform()->position() - centre).magnitude(), 0.0f, 1e-3f);
    ASSERT_NE(barrel->barrelIamgeObject.Get(), nullptr);
    // The cast has already stepped once, so the picture is at 3 - 0.005 = 2.995.
    EXPECT_NEAR(barrel->barrelIamgeObject.Get()->localPosition().y, 3.0f, 0.01f) << "one step of the fall";
    // 0.005 x n (n + 1) / 2 reaches 3 at the 35th frame; the landing is the step after.
    const int landed = FramesUntilGone(*barrel, 120);
    // 34 steps fall 2.975 and 35 steps fall 3.15. One of these steps was taken inside the cast, so
    // the count here starts one behind.
    EXPECT_GE(landed, 34);
    EXPECT_LE(landed, 38);
    // Read from the released barrel: the picture's offset must not stay where the fall left it.
    EXPECT_FLOAT_EQ(barrel->barrelIamgeObject.Get()->localPosition().y, 0.0f) << "the picture is back";
    EXPECT_EQ(ExplosionsLent(), 1);
    ASSERT_TRUE(StepUntil([&] { return near->GetHp() < kEnemyHp; }, 10));
    EXPECT_EQ(near->ForceHatePlayerId(), 1);
    EXPECT_EQ(far->GetHp(), kEnemyHp) << "outside the radius of 1.5";
    EXPECT_NE(far->ForceHatePlayerId(), 1);
    // 2 seconds at 60 frames a second.
    EXPECT_FLOAT_EQ(barrel->ForceHateEffectFrame(), 120.0f) << "no buff seconds, the row's 2 seconds";
    ASSERT_TRUE(StepUntil([&] { return ExplosionsLent() == 0; }, 60)) << "the explosion ends by its life";
}

TEST_F(SpredSakeTest, ABarrelThatLandsAfterTheAreaClearMakesNoExplosion) {
    EnemyObject* slime = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    TapSkillSpredSakeBarrel* barrel = CastBarrel();
    ASSERT_NE(barrel, nullptr);
    Steps(10);
    // Set after 10 steps, with the barrel still in the air, so the cast itself is unaffected and
    // just the landing meets the cleared area.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    // Rules out -1: the barrel must still go away within the limit, even without an explosion.
    EXPECT_GT(FramesUntilGone(*barrel, 120), 0);
    // Leaves time for an explosion or a hit to show up before the checks that there is none.
    Steps(5);
    EXPECT_EQ(ExplosionsLent(), 0);
    EXPECT_EQ(slime->GetHp(), kEnemyHp);
}

TEST_F(SpredSakeTest, ACopyStartedTwentyFramesLateCountsTheFallFromTheCast) {
    // Puts the server clock at 100000, against which the start stamp of 99666 below is 334 ms old.
    JoinRoom(100000);
    const Skill::LevelParams& params = Params(SkillKind::TapSkillSpredSake, 1);
    auto* barrel = Lend<TapSkillSpredSakeBarrel>(Kind::TapSkillSpredSakeBarrel, Center());
    ASSERT_NE(barrel, nullptr);
    // 20 frames are 333.3 ms of the server clock.
    barrel->Setup(1, &params, 0.0f, 0.0f, 0, 0.0f, 100000 - 334,
                  TapSkillSpredSakeProcess::CreateExtraParam(params));
    Step();
    // 334 ms are 20.04 frames, and the step adds one: 21.04, inside the tolerance.
    EXPECT_NEAR(barrel->ElapsedFrame(), 21.0f, 0.1f) << "20 frames late, then one step of the fall";
    // One frame's acceleration: the 20 late frames count in the elapsed time but not in the speed.
    EXPECT_NEAR(barrel->CurrentFallSpeed(), 0.005f, 1e-5f);
}

// Rows without the explosion, and a fall that never accelerates.
struct BarrelRowCase {
    // Becomes the test's name suffix, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    // SQL that Patch appends after the update of the character's skill.
    const char* patch;
    int minFrames;
    int maxFrames;
    int explosions;
};

class SpredSakeRowTest : public SpredSakeTest, public ::testing::WithParamInterface<BarrelRowCase> {
  protected:
    // Read while the master data is set up, so each case has its changed row before the barrel is
    // cast.
    std::string RowPatch() const override { return GetParam().patch; }
};

TEST_P(SpredSakeRowTest, TheBarrelEndsAsItsRowSays) {
    TapSkillSpredSakeBarrel* barrel = CastBarrel();
    ASSERT_NE(barrel, nullptr);
    // The limit lies well above the longest expected life of 182 frames, so -1 would mean a barrel
    // that never ended.
    const int frames = FramesUntilGone(*barrel, 300);
    EXPECT_GE(frames, GetParam().minFrames);
    EXPECT_LE(frames, GetParam().maxFrames);
    EXPECT_EQ(ExplosionsLent(), GetParam().explosions);
}

// The first case keeps the usual fall and so the same 34 to 38 frames. The second runs to the end
// of its life: 180 frames less the one stepped in the cast is about 179.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpredSakeRowTest,
    ::testing::Values(
        BarrelRowCase{"NoExplosion", "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 8501;",
                      34, 38, 0},
        // Its fall speed stays 0: the life of 180 frames ends it, and that bursts it too.
        BarrelRowCase{
            "NoAcceleration",
            "UPDATE master_skill_effects SET versatile_string_value = '30000:50:0' WHERE id = 8501;", 178,
            182, 1}),
    [](const ::testing::TestParamInfo<BarrelRowCase>& info) { return std::string(info.param.name); });

TEST_F(SpredSakeTest, TheSignIsACircleOfHalfTheExplosionsScaleThatFollowsTheCaster) {
    SlideableButtonObject* button = HoldSign(0.0f);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 1.5f);
    // Moves on both axes, so a circle that stayed behind or followed just one of them would be
    // caught.
    Caster().transform()->SetPosition(Caster().transform()->position() + Vector3(1.0f, 0.5f, 0.0f));
    Steps(2);
    EXPECT_NEAR((circles.front()->transform()->position() - Center()).magnitude(), 0.0f, 1e-4f);
    button->OnPointerUp();
    Steps(2);
    EXPECT_TRUE(ShownCircles().empty()) << "the circle goes back with the release";
}

}  // namespace
