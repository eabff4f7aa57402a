// The healing follow barrier (147) on its sample rows: tap row 147 (a fixed heal of 5) and 14701 (a
// barrier of radius 1.5 on the caster for 300 frames that heals 0.3 of the maximum HP every 60
// frames, the caster too).
#include <gtest/gtest.h>

#include "TapSkillKindFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrier.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Casts the barrier and watches the HP of the players near it. Buffs are left alone here, so a
// test that expects exact amounts has to empty them itself.
class HealingFollowBarrierTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillHealingFollowBarrier; }

    // Gives null unless exactly one barrier is active, which covers a refused cast as well as a
    // leftover one.
    TapSkillHealingFollowBarrier* CastBarrier() {
        if (!Cast()) return nullptr;
        const std::vector<TapSkillHealingFollowBarrier*> barriers = Active<TapSkillHealingFollowBarrier>();
        return barriers.size() == 1 ? barriers.front() : nullptr;
    }
    // The position is that of the player's transform and not of its centre. The body follows and
    // is brought to rest, so that the physics does not undo the move.
    static void Put(Player& player, Vector3 position) {
        player.transform()->SetPosition(position);
        if (auto* body = player.GetComponent<engine::Rigidbody2D>()) {
            body->SetPosition(engine::Vector2(position.x, position.y));
            body->SetVelocity(engine::Vector2(0.0f, 0.0f));
        }
    }
};

TEST_F(HealingFollowBarrierTest, TheBarrierFollowsTheCasterAndHealsAShareOfTheMaximumPlusTheFixedHeal) {
    ReplaceBuffs(Caster(), {});
    const int maxHp = Caster().statuses.MaxHp;
    Caster().statuses.SetCurrentHp(10);
    // The neutral tap-skill heal rate of 1: the maximum x 0.3 + 5.
    const int heal = Player::ConvHealHpFloatToInt(static_cast<float>(maxHp) * 0.3f + 5.0f);
    // Makes sure that the share of the maximum adds something to the fixed 5; without it the
    // checks below could not tell the two apart.
    ASSERT_GT(heal, 5);
    TapSkillHealingFollowBarrier* barrier = CastBarrier();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends in its start";
    ASSERT_TRUE(StepUntil([&] { return Caster().statuses.CurrentHp() > 10; }, 5));
    EXPECT_EQ(Caster().statuses.CurrentHp(), 10 + heal);
    // Half of the interval of 60 frames: no second heal may have come yet. The next wait of 40
    // steps reaches past the 60.
    Steps(30);
    EXPECT_EQ(Caster().statuses.CurrentHp(), 10 + heal) << "once per 60 frames";
    ASSERT_TRUE(StepUntil([&] { return Caster().statuses.CurrentHp() > 10 + heal; }, 40));
    EXPECT_EQ(Caster().statuses.CurrentHp(), 10 + 2 * heal);
    // Each heal is worth more than 0.3 of the maximum, so the fourth fills the HP at the latest,
    // about 180 frames after the first.
    ASSERT_TRUE(StepUntil([&] { return Caster().statuses.CurrentHp() == maxHp; }, 250));
    // More than one interval, so that another heal falls due while the HP is already full. The
    // barrier is then at about frame 250 of its 300 and still alive for the move below.
    Steps(70);
    EXPECT_EQ(Caster().statuses.CurrentHp(), maxHp) << "never above the maximum";
    Put(Caster(), Caster().transform()->position() + Vector3(2.0f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_NEAR((barrier->transform()->position() - Caster().GetCenterPosition()).magnitude(), 0.0f, 1e-3f);
}

TEST_F(HealingFollowBarrierTest, ItEndsItsLifeTwoSecondsBeforeItIsGone) {
    TapSkillHealingFollowBarrier* barrier = CastBarrier();
    ASSERT_NE(barrier, nullptr);
    // 300 frames of life, then 120 of its end.
    const int gone = FramesUntilGone(*barrier, 500);
    EXPECT_GE(gone, 417);
    EXPECT_LE(gone, 422);
}

TEST_F(HealingFollowBarrierTest, ACopyThirtyFramesLateEndsThirtyFramesSooner) {
    // The room's clock has to stand before Setup is called, because the barrier measures its
    // lateness against it.
    JoinRoom(100000);
    const Skill::LevelParams& params = Params(SkillKind::TapSkillHealingFollowBarrier, 1);
    auto* barrier = Lend<TapSkillHealingFollowBarrier>(Kind::TapSkillHealingFollowBarrier, Center());
    ASSERT_NE(barrier, nullptr);
    // The time stamp lies 500 ms back, which is 30 frames at 60 a second. The usual 300 + 120
    // frames therefore shrink to about 390.
    barrier->Setup(1, &params, Center(), 5.0f, 100000 - 500);
    EXPECT_NEAR(barrier->DelayedFrameByTimeStamp(), 30.0f, 0.1f);
    const int gone = FramesUntilGone(*barrier, 500);
    EXPECT_GE(gone, 388);
    EXPECT_LE(gone, 393);
}

// The same barrier with self hits switched off in its row 14701.
class HealingFollowBarrierNoSelfHitTest : public HealingFollowBarrierTest {
  protected:
    std::string RowPatch() const override {
        return "UPDATE master_skill_effects SET can_self_hit = 0 WHERE id = 14701;";
    }
};

TEST_F(HealingFollowBarrierNoSelfHitTest, WithoutSelfHitsOnlyThePartnerIsHealed) {
    Player& partner = *PlayerOf(2);
    // Both players are brought down to half, so that each has room for a heal and an unchanged HP
    // means that none came.
    partner.statuses.SetCurrentHp(partner.statuses.MaxHp / 2);
    Caster().statuses.SetCurrentHp(Caster().statuses.MaxHp / 2);
    TapSkillHealingFollowBarrier* barrier = CastBarrier();
    ASSERT_NE(barrier, nullptr);
    // Half a unit away is well inside the radius of 1.5, and the caster itself stands at the
    // barrier's centre.
    Put(partner, Caster().transform()->position() + Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_TRUE(StepUntil([&] { return partner.statuses.CurrentHp() > partner.statuses.MaxHp / 2; }, 10));
    // Checked after the partner's heal, which shows that the barrier was at work while the caster
    // got nothing.
    EXPECT_EQ(Caster().statuses.CurrentHp(), Caster().statuses.MaxHp / 2);
}

TEST_F(HealingFollowBarrierTest, TheSignIsTheBarriersCircleAroundTheCaster) {
    SlideableButtonObject* button = HoldSign(0.0f);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 1.5f);
    // The caster moves while the button is still held, so the circle has to follow it and not stay
    // where the sign began.
    Put(Caster(), Caster().transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
    Steps(2);
    EXPECT_NEAR((circles.front()->transform()->position() - Caster().GetCenterPosition()).magnitude(), 0.0f,
                1e-3f);
    EXPECT_EQ(Caster().tapSkillSignPosition, Vector3::zero) << "it aims at nothing";
    button->OnPointerUp();
}

}  // namespace
