// The falling barrel (85) given to Elsk (player 1) by a patched character row, on its sample rows:
// 8501 (a barrel of radius 0.3 whose picture starts 3 units up, falling 0.005 a frame faster for
// 60 frames, a life of 180 frames) and its explosion 8550 (radius 1.5, 2 taunt seconds on top of
// the caster's).
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeBarrel.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

class SpredSakeTest : public movestest::MovesTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_characters SET tap_skill_id = 85 WHERE id = 1;" + RowPatch();
    }
    virtual std::string RowPatch() const { return ""; }

    Player& Caster() const { return *PlayerOf(1); }
    // The sign's circle is the content's marker.
    void RegisterPlainKind(Kind kind) override {
        if (kind == Kind::EnemyAttackAreaCircle)
            RegisterContentTemplate(kind);
        else
            MovesTest::RegisterPlainKind(kind);
    }

    // A press; the cast starts 60 frames later and lends the barrel at once.
    TapSkillSpredSakeBarrel* Cast() {
        [&] { ASSERT_NO_FATAL_FAILURE(FillStock(*Caster().GetTapSkillChargeStocker())); }();
        Caster().OnTapSkillButton(false);
        if (!StepUntil([&] { return !Caster().IsTapSkillStarting(); }, 70)) return nullptr;
        Step();
        const std::vector<TapSkillSpredSakeBarrel*> barrels = Active<TapSkillSpredSakeBarrel>();
        return barrels.size() == 1 ? barrels.front() : nullptr;
    }

    // The frames until the barrel is back in its pool (-1: not within the limit).
    int FramesUntilGone(TapSkillSpredSakeBarrel& barrel, int limit) {
        const engine::ObjectRef<TapSkillSpredSakeBarrel> lent(&barrel);
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!lent.Get() || lent.Get()->IsReleased()) return frame;
        }
        return -1;
    }

    int ExplosionsLent() const { return 1 - Idle(Kind::TapSkillSpredSakeExplosion); }
};

TEST_F(SpredSakeTest, TheBarrelLandsOnTheCasterAndItsExplosionHurtsAndTauntsTheEnemiesAround) {
    ASSERT_EQ(Caster().GetTapSkillKind(), SkillKind::TapSkillSpredSake);
    ReplaceBuffs(Caster(), {});
    EnemyObject* near = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    EnemyObject* far = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    const Vector3 centre = Center();
    TapSkillSpredSakeBarrel* barrel = Cast();
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends in its first frame";
    EXPECT_NEAR((barrel->transform()->position() - centre).magnitude(), 0.0f, 1e-3f);
    ASSERT_NE(barrel->barrelIamgeObject.Get(), nullptr);
    EXPECT_NEAR(barrel->barrelIamgeObject.Get()->localPosition().y, 3.0f, 0.01f) << "one step of the fall";
    // 0.005 x n (n + 1) / 2 reaches 3 at the 35th frame; the landing is the step after.
    const int landed = FramesUntilGone(*barrel, 120);
    EXPECT_GE(landed, 34);
    EXPECT_LE(landed, 38);
    EXPECT_FLOAT_EQ(barrel->barrelIamgeObject.Get()->localPosition().y, 0.0f) << "the picture is back";
    EXPECT_EQ(ExplosionsLent(), 1);
    ASSERT_TRUE(StepUntil([&] { return near->GetHp() < kEnemyHp; }, 10));
    EXPECT_EQ(near->ForceHatePlayerId(), 1);
    EXPECT_EQ(far->GetHp(), kEnemyHp) << "outside the radius of 1.5";
    EXPECT_NE(far->ForceHatePlayerId(), 1);
    EXPECT_FLOAT_EQ(barrel->ForceHateEffectFrame(), 120.0f) << "no buff seconds, the row's 2 seconds";
    ASSERT_TRUE(StepUntil([&] { return ExplosionsLent() == 0; }, 60)) << "the explosion ends by its life";
}

TEST_F(SpredSakeTest, ABarrelThatLandsAfterTheAreaClearMakesNoExplosion) {
    EnemyObject* slime = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    TapSkillSpredSakeBarrel* barrel = Cast();
    ASSERT_NE(barrel, nullptr);
    Steps(10);
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_GT(FramesUntilGone(*barrel, 120), 0);
    Steps(5);
    EXPECT_EQ(ExplosionsLent(), 0);
    EXPECT_EQ(slime->GetHp(), kEnemyHp);
}

TEST_F(SpredSakeTest, ACopyStartedTwentyFramesLateCountsTheFallFromTheCast) {
    JoinRoom(100000);
    const Skill::LevelParams& params = Params(SkillKind::TapSkillSpredSake, 1);
    auto* barrel = Lend<TapSkillSpredSakeBarrel>(Kind::TapSkillSpredSakeBarrel, Center());
    ASSERT_NE(barrel, nullptr);
    // 20 frames are 333.3 ms of the server clock.
    barrel->Setup(1, &params, 0.0f, 0.0f, 0, 0.0f, 100000 - 334,
                  TapSkillSpredSakeProcess::CreateExtraParam(params));
    Step();
    EXPECT_NEAR(barrel->ElapsedFrame(), 21.0f, 0.1f) << "20 frames late, then one step of the fall";
    EXPECT_NEAR(barrel->CurrentFallSpeed(), 0.005f, 1e-5f);
}

// Rows without the explosion, and a fall that never accelerates.
struct RowCase {
    const char* name;
    const char* patch;
    int minFrames;
    int maxFrames;
    int explosions;
};

class SpredSakeRowTest : public SpredSakeTest, public ::testing::WithParamInterface<RowCase> {
  protected:
    std::string RowPatch() const override { return GetParam().patch; }
};

TEST_P(SpredSakeRowTest, TheBarrelEndsAsItsRowSays) {
    TapSkillSpredSakeBarrel* barrel = Cast();
    ASSERT_NE(barrel, nullptr);
    const int frames = FramesUntilGone(*barrel, 300);
    EXPECT_GE(frames, GetParam().minFrames);
    EXPECT_LE(frames, GetParam().maxFrames);
    EXPECT_EQ(ExplosionsLent(), GetParam().explosions);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SpredSakeRowTest,
    ::testing::Values(
        RowCase{"NoExplosion", "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 8501;", 34, 38,
                0},
        // Its fall speed stays 0: the life of 180 frames ends it, and that bursts it too.
        RowCase{"NoAcceleration",
                "UPDATE master_skill_effects SET versatile_string_value = '30000:50:0' WHERE id = 8501;", 178,
                182, 1}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(SpredSakeTest, TheSignIsACircleOfHalfTheExplosionsScaleThatFollowsTheCaster) {
    const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(SkillKind::TapSkillSpredSake);
    ASSERT_TRUE(entry && entry->sign == Kind::TapSkillSpredSakeSign);
    if (!ingame->LoadedObject(entry->sign)) RegisterContentTemplate(entry->sign);
    auto* button = engine::GameObject::Create("TapSkillButton")->AddComponent<SlideableButtonObject>();
    button->OnPointerDown();
    tapSkills->ShowSign(Caster(), *button, 0.0f, *Caster().masterTapSkill);
    Step();
    const auto shown = [] {
        std::vector<EnemyAttackAreaCircle*> circles;
        for (EnemyAttackAreaCircle* circle : engine::FindObjectsByType<EnemyAttackAreaCircle>())
            if (circle->gameObject()->activeInHierarchy()) circles.push_back(circle);
        return circles;
    };
    std::vector<EnemyAttackAreaCircle*> circles = shown();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 1.5f);
    Caster().transform()->SetPosition(Caster().transform()->position() + Vector3(1.0f, 0.5f, 0.0f));
    Steps(2);
    EXPECT_NEAR((circles.front()->transform()->position() - Center()).magnitude(), 0.0f, 1e-4f);
    button->OnPointerUp();
    Steps(2);
    EXPECT_TRUE(shown().empty()) << "the circle goes back with the release";
}

}  // namespace
