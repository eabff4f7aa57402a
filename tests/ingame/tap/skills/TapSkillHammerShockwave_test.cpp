// The hammer shockwave (86) on its sample rows: 8601 (the impact 1.5 ahead at scale 1, growing by
// 1.5 after 12 frames, a 60-degree upswing 6 frames after the growth, a downswing accelerating by
// 1 degree a frame) and its shockwave 8650 (radius 1.5, 2 taunt seconds on top of the caster's).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TapSkillKindFixture.h"
#include "engine/math/Mathf.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwave.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;
using Sequence = TapSkillHammerShockwave::SequenceID;

// Casts the hammer through the tap skill and watches it from outside, either step by step in a
// test or as a recorded list of phases. The shockwave is counted by what its pool has lent, which
// shows it even before it is looked up among the active objects.
class HammerShockwaveTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillHammerShockwave; }

    // Gives null when the cast is refused and also when more than one hammer is active. A test
    // that casts twice therefore has to wait until the first hammer has gone.
    TapSkillHammerShockwave* CastHammer(float angle) {
        if (!Cast(angle)) return nullptr;
        const std::vector<TapSkillHammerShockwave*> hammers = Active<TapSkillHammerShockwave>();
        return hammers.size() == 1 ? hammers.front() : nullptr;
    }
    int ShockwavesLent() const { return LentOfOne(Kind::TapSkillHammerShockwaveAttack); }
    // The phases the hammer passes, one entry a step, until it is gone.
    std::vector<Sequence> Phases(TapSkillHammerShockwave& hammer) {
        // The hammer goes back or is destroyed while the loop runs, so its end is read through a
        // reference that can turn null, not through the plain reference alone.
        const engine::ObjectRef<TapSkillHammerShockwave> lent(&hammer);
        std::vector<Sequence> phases;
        // The phase is noted before each step, so the first entry is the phase right after the
        // cast. The limit of 300 ends the loop if the hammer stays.
        for (int i = 0; i < 300 && lent.Get() && !lent.Get()->IsReleased(); ++i) {
            phases.push_back(hammer.CurrentSequenceID());
            Step();
        }
        return phases;
    }
    static int CountOf(const std::vector<Sequence>& phases, Sequence phase) {
        return static_cast<int>(std::count(phases.begin(), phases.end(), phase));
    }
};

TEST_F(HammerShockwaveTest, TheDownswingStopsAtZeroAndTheShockwaveFollowsOneStepLaterAtTheImpactPoint) {
    // The caster's buffs are emptied so that none of them takes part in the hit or the taunt.
    ReplaceBuffs(Caster(), {});
    const Vector3 impact = Center() + Vector3(1.5f, 0.0f, 0.0f);
    // The slime stands right on the expected impact point, so the hit below also shows that the
    // wave deals its damage there.
    EnemyObject* slime = AddEnemy(impact);
    TapSkillHammerShockwave* hammer = CastHammer(0.0f);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends in its first frame";
    EXPECT_NEAR((hammer->ImpactPosition() - impact).magnitude(), 0.0f, 1e-3f);
    const engine::ObjectRef<TapSkillHammerShockwave> lent(hammer);
    // Starts above the arm's highest angle, which is a little over 60 degrees, so that the first
    // angle of the downswing passes the comparison.
    float lastDown = 360.0f;
    // The lambda both checks and waits: it compares the arm with its last angle during the
    // downswing and stops at the first sight of the last phase, when the wave is not yet lent.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (hammer->CurrentSequenceID() == Sequence::SwingDown) {
                EXPECT_LE(hammer->ArmAngle(), lastDown) << "the arm only comes down";
                lastDown = hammer->ArmAngle();
            }
            return hammer->CurrentSequenceID() == Sequence::End;
        },
        200));
    // Compared exactly and without a tolerance: an arm that speeds up each frame would step past 0
    // unless its last step were cut off there.
    EXPECT_EQ(hammer->ArmAngle(), 0.0f) << "exactly at 0";
    EXPECT_EQ(ShockwavesLent(), 0) << "not yet";
    Step();
    // Either outcome counts as gone, since a pooled object may live on after its release.
    EXPECT_TRUE(!lent.Get() || lent.Get()->IsReleased()) << "the hammer is gone";
    ASSERT_EQ(ShockwavesLent(), 1);
    // The wave is lent by now; one more step passes before it is looked up among the active
    // objects and its position is read.
    Step();
    const std::vector<AttackSkillCommonStational*> waves = Active<AttackSkillCommonStational>();
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_NEAR((waves.front()->transform()->position() - impact).magnitude(), 0.0f, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return slime->GetHp() < kEnemyHp; }, 5));
    // The taunt names the caster, player 1, as the one the slime has to turn to.
    EXPECT_EQ(slime->ForceHatePlayerId(), 1);
}

TEST_F(HammerShockwaveTest, TheHammerPassesItsPhasesInOrderForTheirFrames) {
    TapSkillHammerShockwave* hammer = CastHammer(0.0f);
    ASSERT_NE(hammer, nullptr);
    const std::vector<Sequence> phases = Phases(*hammer);
    ASSERT_FALSE(phases.empty());
    // The phases compare in the order of their enumerators, so a sorted list means that the hammer
    // did not fall back to an earlier phase.
    EXPECT_TRUE(std::is_sorted(phases.begin(), phases.end()));
    EXPECT_EQ(CountOf(phases, Sequence::ScaleUp), 24);
    EXPECT_EQ(CountOf(phases, Sequence::Wait), 6);
    // 3 n (n + 1) / 2 passes 60 at the sixth step.
    EXPECT_EQ(CountOf(phases, Sequence::SwingUp), 6);
    // The last phase is seen for a single step, which is the step that releases the hammer and
    // lends the wave.
    EXPECT_EQ(CountOf(phases, Sequence::End), 1);
}

TEST_F(HammerShockwaveTest, ACasterFacingLeftShowsTheHammerMirroredOnTheSameImpactPoint) {
    // The facing is set before each cast, so the test does not depend on the side the caster
    // happens to face at first.
    Caster().UpdateCharacterHorizontalDirection(Vector3(1.0f, 0.0f, 0.0f));
    TapSkillHammerShockwave* right = CastHammer(30.0f);
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->IsLeft());
    // Copied while the first hammer is still out, as that hammer has gone by the time of the
    // comparison.
    const Vector3 impact = right->ImpactPosition();
    // The first hammer must be gone before the second cast, or CastHammer would find two and give
    // null.
    ASSERT_GT(FramesUntilGone(*right, 200), 0);
    Caster().UpdateCharacterHorizontalDirection(Vector3(-1.0f, 0.0f, 0.0f));
    ASSERT_EQ(Caster().GetHorizontalDirection(), Player::HorizontalDirection::Left);
    TapSkillHammerShockwave* left = CastHammer(30.0f);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->IsLeft());
    EXPECT_NEAR((left->ImpactPosition() - impact).magnitude(), 0.0f, 1e-3f);
    // Turned over about x: its up points down.
    EXPECT_NEAR((left->hammerParentTransform.Get()->localRotation() * Vector3(0.0f, 1.0f, 0.0f)).y, -1.0f,
                1e-4f);
}

// The same casts and phase records on a changed row 8601, so that the difference in the phases
// comes from the row's values and not from the code of the test.
class HammerWithoutUpswingTest : public HammerShockwaveTest {
  protected:
    std::string RowPatch() const override {
        return "UPDATE master_skill_effects SET versatile_string_value = '15000:2000:15000:0:1000:10000' "
               "WHERE id = 8601;";
    }
};

// The upswing is left after a step has been taken in it, so it still shows up once with nothing to
// swing and is not skipped. The single last phase shows that the hammer goes on to its normal end.
TEST_F(HammerWithoutUpswingTest, TheUpswingEndsAfterItsFirstStep) {
    TapSkillHammerShockwave* hammer = CastHammer(0.0f);
    ASSERT_NE(hammer, nullptr);
    const std::vector<Sequence> phases = Phases(*hammer);
    EXPECT_EQ(CountOf(phases, Sequence::SwingUp), 1);
    EXPECT_EQ(CountOf(phases, Sequence::End), 1);
}

TEST_F(HammerShockwaveTest, TheSignsCircleLiesOnTheShockwavesCentreForTheSameAim) {
    SlideableButtonObject* button = HoldSign(30.0f);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 1.5f);
    // Kept by value, because the circle belongs to the sign and the sign is let go before the
    // cast.
    const Vector3 circle = circles.front()->transform()->position();
    button->OnPointerUp();
    Steps(2);
    TapSkillHammerShockwave* hammer = CastHammer(30.0f);
    ASSERT_NE(hammer, nullptr);
    EXPECT_NEAR((hammer->ImpactPosition() - circle).magnitude(), 0.0f, 1e-3f);
    // At 30 degrees the centre lies 1.5 x 0.866 = 1.299 to the right of the caster's centre and
    // 1.5 x 0.5 = 0.75 above it. Checking against these numbers keeps the sign and the hammer from
    // being wrong in the same way.
    const float rad = 30.0f * engine::Mathf::Deg2Rad;
    EXPECT_NEAR((circle - Center() - Vector3(1.5f * std::cos(rad), 1.5f * std::sin(rad), 0.0f)).magnitude(),
                0.0f, 1e-3f);
}

}  // namespace
