// The raging demon (151) on its sample rows: 15101 (a charge of 9 units a second, 1 unit ahead for the
// sign, which reaches 6 units; a plain tap charges 5) with its rush attack 15150 (162 frames) and its
// explosion 15151 (radius 2, 30 frames).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TapSkillKindFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonCharging.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonProcess.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonSign.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;
using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

// Follows the skill through its stages: a charge to the goal, a rush attack with small blasts,
// then the explosion that gives the caster back. Stages are told apart by which objects are lent,
// by which sounds are playing and by the caster's state. Most tests start with a real cast, so the
// process links the stages; one lends a charge directly to look at its end alone, and the last
// looks only at the sign. The sounds must be registered before a cast, which SetUp does.
class RagingDemonTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillRagingDemon; }
    void SetUp() override {
        TapSkillKindTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        audio_.emplace();
        audio_->Register(SoundKind::TapSkill_RagingDemon_SmallExplosion);
        audio_->Register(SoundKind::TapSkill_RagingDemon_BigExplosion);
    }
    void TearDown() override {
        // The base takes the game down first, while the audio still exists for whatever is
        // playing. Resetting an empty optional does nothing, so this also holds when SetUp
        // returned early.
        TapSkillKindTest::TearDown();
        audio_.reset();
    }

    TapSkillRagingDemonCharging* CastCharge(float angle) {
        if (!Cast(angle)) return nullptr;
        const std::vector<TapSkillRagingDemonCharging*> charges = Active<TapSkillRagingDemonCharging>();
        return charges.size() == 1 ? charges.front() : nullptr;
    }
    int Lent(Kind kind) const { return LentOfOne(kind); }
    // Not the plain opposite of Restored: when only some of the three states have changed, both
    // are false. Checking for one of them therefore also catches a caster that was only half
    // hidden or half given back.
    bool Hidden() const {
        return !Caster().IsVisible() && Caster().InvincibleController()->IsInvincibleByTapSkillRagingDemon &&
               Caster().isProhibitUserControl;
    }
    bool Restored() const {
        return Caster().IsVisible() && !Caster().InvincibleController()->IsInvincibleByTapSkillRagingDemon &&
               !Caster().isProhibitUserControl;
    }
    // A ditch block (layer 9, a solid static box) at the position.
    static engine::GameObject* MakeDitch(Vector3 position) {
        engine::GameObject* ditch = engine::GameObject::Create("DitchBlock");
        ditch->SetLayer(9);
        ditch->transform()->SetPosition(position);
        ditch->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
        return ditch;
    }

    // Optional so that it can be made after the base set-up and dropped in TearDown, instead of
    // living as long as the fixture.
    std::optional<skillprocesstest::SkillTestAudio> audio_;
};

TEST_F(RagingDemonTest, TheHiddenCasterChargesRagesWithFourSmallBlastsThenExplodesAndComesBack) {
    const float angle = OpenAngle(8.0f);
    const Vector3 goal = Center() + MathMisc::AngleToDirection(angle) * 5.0f;
    TapSkillRagingDemonCharging* charge = CastCharge(angle);
    ASSERT_NE(charge, nullptr);
    EXPECT_NEAR((charge->GoalPosition() - goal).magnitude(), 0.0f, 0.1f) << "5 along the aim";
    EXPECT_TRUE(Hidden()) << "invisible, invulnerable and out of the user's hands";
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 1) << "the process lives through the sequence";
    // 5 units at 9 a second take about 34 frames, so 120 leaves plenty of room.
    ASSERT_GT(FramesUntilGone(*charge, 120), 0);
    // The charge ends once it is within its reach radius of the goal, not on the goal itself, so
    // the caster may stop that much short.
    EXPECT_LE((Caster().GetCenterPosition() - goal).magnitude(),
              TapSkillRagingDemonCharging::ReachRadius + 0.1f);
    // The process goes on to the rush only after the charge has gone, so a few steps are allowed
    // between the two.
    ASSERT_TRUE(StepUntil([&] { return Lent(Kind::TapSkillRagingDemonRushAttack) == 1; }, 3));
    const std::vector<AttackSkillCommonStational*> rushes = Active<AttackSkillCommonStational>();
    std::vector<int> blasts;
    int big = -1;
    int sounding = 0;
    for (int frame = 1; frame <= 200 && big < 0; ++frame) {
        Step();
        const int now = audio_->PlayingSounds(SoundKind::TapSkill_RagingDemon_SmallExplosion);
        // A blast is a rise in the number of playing sounds since the frame before, so a sound
        // that lasts for several frames counts once. The counts 0, 1, 1, 0, 1 would give two
        // blasts.
        if (now > sounding) blasts.push_back(frame);
        sounding = now;
        if (audio_->PlayingSounds(SoundKind::TapSkill_RagingDemon_BigExplosion) > 0) big = frame;
        // Also checked in the frame of the big explosion, since the loop ends only after this
        // line: the caster must stay hidden when the explosion starts.
        EXPECT_TRUE(Hidden()) << "still raging at frame " << frame;
    }
    ASSERT_EQ(blasts.size(), 4u);
    // Expected at frames 30, 60, 90 and 120. A fifth at 150 would still fall within the rush's 162
    // frames, which is why the number of blasts is asserted on its own above.
    for (std::size_t i = 0; i < blasts.size(); ++i)
        EXPECT_NEAR(blasts[i], 30 * static_cast<int>(i + 1), 2) << "blast " << i;
    EXPECT_NEAR(big, 162, 2);
    EXPECT_EQ(Lent(Kind::TapSkillRagingDemonExplosion), 1);
    EXPECT_TRUE(StepUntil([&] { return Restored(); }, 35)) << "after the explosion's 30 frames";
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0);
}

TEST_F(RagingDemonTest, AnAreaClearMidRushGivesTheCasterBackWithNoExplosion) {
    TapSkillRagingDemonCharging* charge = CastCharge(OpenAngle(8.0f));
    ASSERT_NE(charge, nullptr);
    ASSERT_GT(FramesUntilGone(*charge, 120), 0);
    ASSERT_TRUE(StepUntil([&] { return Lent(Kind::TapSkillRagingDemonRushAttack) == 1; }, 3));
    // Frame 40 lies between the first small blast at 30 and the second at 60, so the rush is well
    // under way when the area is cleared.
    Steps(40);
    ASSERT_TRUE(Hidden());
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    Steps(2);
    EXPECT_TRUE(Restored()) << "visible, controllable and damageable again";
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0);
    Steps(160);
    EXPECT_EQ(Lent(Kind::TapSkillRagingDemonExplosion), 0);
    EXPECT_EQ(audio_->PlayingSounds(SoundKind::TapSkill_RagingDemon_BigExplosion), 0);
}

// A monster on the way is charged through; a boss stops the charge at its first hit, and the rush
// and the explosion follow.
TEST_F(RagingDemonTest, ABossOnTheWayStopsTheChargeAtItsFirstHitAndAMonsterDoesNot) {
    struct Case {
        int row;
        bool boss;
    };
    for (const Case& standing : {Case{101, false}, Case{105, true}}) {
        SCOPED_TRACE(standing.row);
        const float angle = OpenAngle(8.0f);
        const Vector3 direction = MathMisc::AngleToDirection(angle);
        const Vector3 start = Center();
        // Halfway along the 5 units of a plain tap, so stopping at the enemy and going on to the
        // goal give clearly different distances.
        EnemyObject* enemy = AddEnemy(start + direction * 2.5f, standing.row);
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(enemy->GetIsBossKind(), standing.boss);
        TapSkillRagingDemonCharging* charge = CastCharge(angle);
        ASSERT_NE(charge, nullptr);
        ASSERT_GT(FramesUntilGone(*charge, 120), 0);
        EXPECT_LT(enemy->GetHp(), kEnemyHp) << "the charge hits it";
        // The distance along the aim alone, so a shift to the side does not count as progress.
        const float reached = Vector3::Dot(Caster().GetCenterPosition() - start, direction);
        if (standing.boss) {
            EXPECT_LT(reached, 2.5f) << "stopped at the boss";
        } else {
            EXPECT_GT(reached, 5.0f - TapSkillRagingDemonCharging::ReachRadius - 0.1f) << "on to its goal";
        }
        ASSERT_TRUE(StepUntil([&] { return Lent(Kind::TapSkillRagingDemonRushAttack) == 1; }, 3));
        ASSERT_TRUE(StepUntil([&] { return Lent(Kind::TapSkillRagingDemonExplosion) == 1; }, 200))
            << "the rush and the explosion follow";
        // Both rounds share one game and one caster. The round waits until the caster is back and
        // the explosion has been returned, then removes its enemy, so that the second charge
        // starts from a clean state.
        ASSERT_TRUE(StepUntil([&] { return Restored(); }, 60));
        ASSERT_TRUE(StepUntil([&] { return Lent(Kind::TapSkillRagingDemonExplosion) == 0; }, 60));
        enemy->KillWithoutCount();
        Steps(2);
    }
}

TEST_F(RagingDemonTest, AGoalWithinReachEndsTheChargeAtItsFirstStep) {
    const Skill::LevelParams& params = Params(SkillKind::TapSkillRagingDemon, 1);
    auto* charge = Lend<TapSkillRagingDemonCharging>(Kind::TapSkillRagingDemonCharging, Center());
    ASSERT_NE(charge, nullptr);
    // The goal is only 0.4 units away, within the reach radius, and the stamp is the current
    // server time, so no lateness is added.
    charge->Setup(1, &params, 0.0f, 0.0f, 0, Center() + Vector3(0.4f, 0.0f, 0.0f),
                  TapSkillAttackObject::ServerTimeStamp());
    engine::Task<void> waiter = charge->WaitForDisappearedTask({});
    // Not completed yet: Setup alone must not end the charge, even with the goal already in reach.
    // That is left to the first step.
    EXPECT_FALSE(waiter.IsCompleted());
    EXPECT_EQ(FramesUntilGone(*charge, 10), 1) << "its first step of play reaches the goal";
    EXPECT_TRUE(waiter.IsCompleted()) << "its waiter is let go";
}

TEST_F(RagingDemonTest, OnlyTheDemonsCircleStopsShortOfADitch) {
    const float angle = OpenAngle(12.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    const Vector3 start = Center() + direction;
    MakeDitch(start + direction * 4.5f);
    Step();
    const float ditch = TapSkillRagingDemonSign::CalcDistanceToWallOrDitch(start, angle);
    // The block's centre is 4.5 units away, so a shorter distance shows that its near face was
    // found.
    ASSERT_LT(ditch, 4.5f);
    EXPECT_GT(TapSkillSignObject::CalcDistanceToWall(start, angle), 8.0f)
        << "walls only: the ditch is passed";
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 2.0f) << "half the explosion's ScaleRate 4";
    // A full slide asks for 6 units, but the ditch is nearer. The centre stops one radius of 2
    // before it, so the circle's edge just touches the ditch: with the ditch at 4, the centre is 2
    // units beyond the start.
    Slide(*button, 100.0f, angle);
    EXPECT_NEAR((circles.front()->transform()->position() - (start + direction * (ditch - 2.0f))).magnitude(),
                0.0f, 1e-3f);
    button->OnPointerUp();
}

}  // namespace
