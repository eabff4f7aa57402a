// The revolving slash (128) on its sample row 12801: a slash of radius 1.25 on the caster for 300
// frames that hits every 18 frames and gives the caster attack up (player buff 1).
#include <gtest/gtest.h>

#include "TapSkillKindFixture.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/tap/skills/RevolvingSlash/TapSkillRevolvingSlash.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Casts the slash through the real frame loop and checks what it does to the caster and to an
// enemy inside it. CastSlash waits until the process has run a frame and hands back the single
// slash in play, which the tests then follow step by step. The skill kind given here is what the
// base fixture patches into player 1's row.
class RevolvingSlashTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillRevolvingSlash; }

    TapSkillRevolvingSlash* CastSlash() {
        if (!Cast()) return nullptr;
        const std::vector<TapSkillRevolvingSlash*> slashes = Active<TapSkillRevolvingSlash>();
        return slashes.size() == 1 ? slashes.front() : nullptr;
    }
};

TEST_F(RevolvingSlashTest, TheSlashFollowsTheCasterAndHoldsBackItsContactDamageUntilItsRelease) {
    ASSERT_TRUE(Caster().IsEnableContactDamage());
    TapSkillRevolvingSlash* slash = CastSlash();
    ASSERT_NE(slash, nullptr);
    Step();
    EXPECT_FALSE(Caster().IsEnableContactDamage()) << "from the slash's play";
    EXPECT_TRUE(Caster().GetInGameBuffProcesser()->GetCalcParams().IsBuffed()) << "the row's player buff";
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 1) << "the process lives with the slash";
    // A slash left at the cast's position would now be 2 units off the caster's centre.
    const Vector3 moved = Caster().transform()->position() + Vector3(2.0f, 0.0f, 0.0f);
    Caster().transform()->SetPosition(moved);
    Steps(2);
    EXPECT_NEAR((slash->transform()->position() - Caster().GetCenterPosition()).magnitude(), 0.0f, 1e-3f);
    const int gone = FramesUntilGone(*slash, 400);
    // Four of the 300 frames are already spent here: one in the cast, then one and two steps, so
    // about 296 remain.
    EXPECT_GE(gone, 290);
    EXPECT_LE(gone, 300);
    EXPECT_TRUE(Caster().IsEnableContactDamage()) << "given back at the release";
    EXPECT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 0; }, 2));
}

TEST_F(RevolvingSlashTest, AnEnemyInTheSlashIsHitAgainAtItsRepeatInterval) {
    // 1 unit from the centre lies inside the radius of 1.25.
    EnemyObject* enemy = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    TapSkillRevolvingSlash* slash = CastSlash();
    ASSERT_NE(slash, nullptr);
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < kEnemyHp; }, 10));
    const std::int64_t afterFirst = enemy->GetHp();
    // The limit of 40 frames spans two repeat intervals of 18.
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < afterFirst; }, 40)) << "a second hit";
}

TEST_F(RevolvingSlashTest, ALongPushShowsNoSign) {
    // HoldSign answers null before it creates a button when the kind's table entry has no sign.
    EXPECT_EQ(HoldSign(0.0f), nullptr) << "the kind has no sign";
    EXPECT_TRUE(ShownCircles().empty());
}

}  // namespace
