// The regenerate rain (126) on its sample row 12601: a rain of ScaleRate 4 (radius 2) for 360
// frames, 1 unit ahead of the caster and up to 6 units by the sign, that gives the regeneration buff
// 31 every 60 frames, the caster too (CanSelfHit).
#include <gtest/gtest.h>

#include "TapSkillKindFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRain.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Casts the rain and counts frames to see whom it buffs, when, and how long it stays. Players are
// moved in or out of its circle with Put, and Regenerates reads the result from their buffs. A
// derived fixture switches self hits off in the row before the same cast. The last test works on
// the sign first, then casts and checks that the rain falls where the sign pointed.
class RegenerateRainTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillRegenerateRain; }

    TapSkillRegenerateRain* CastRain() {
        if (!Cast()) return nullptr;
        const std::vector<TapSkillRegenerateRain*> rains = Active<TapSkillRegenerateRain>();
        return rains.size() == 1 ? rains.front() : nullptr;
    }
    // False as well when the player has no buff processer or has never had the status, so it can
    // be asked of anyone at any time.
    static bool Regenerates(const Player& player) {
        const InGameBuffProcesser* buffs = player.GetInGameBuffProcesser();
        const auto* status =
            buffs ? buffs->FindStatus(InGameBuffProcesser::DetailKind::Regeneration) : nullptr;
        return status && status->IsEffective();
    }
    // Moves the physics body along with the transform so that the two agree, and clears the
    // velocity so that the player stays where it was put.
    static void Put(Player& player, Vector3 position) {
        player.transform()->SetPosition(position);
        if (auto* body = player.GetComponent<engine::Rigidbody2D>()) {
            body->SetPosition(engine::Vector2(position.x, position.y));
            body->SetVelocity(engine::Vector2(0.0f, 0.0f));
        }
    }
};

TEST_F(RegenerateRainTest, APlainTapRainsOnTheCasterAndEachPlayerInItIsBuffedOnItsOwnHistoryFromFrameSixty) {
    const Vector3 centre = Center();
    TapSkillRegenerateRain* rain = CastRain();
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends in its start";
    // Frames since the rain's play (one step after the cast's).
    int frames = 0;
    // Steps go through here to keep the frame count true, since the rain's total life is worked
    // out from it at the end.
    const auto step = [&] {
        Step();
        ++frames;
    };
    step();
    EXPECT_NEAR((rain->transform()->position() - centre).magnitude(), 0.0f, 1e-3f);
    Player& partner = *PlayerOf(2);
    while (frames < 80 && !Regenerates(Caster()))
        step();
    EXPECT_GE(frames, 59) << "the trigger is closed for the first second";
    EXPECT_LE(frames, 63);
    EXPECT_FALSE(Regenerates(partner)) << "3 units off, outside the radius of 2";
    for (int i = 0; i < 10; ++i)
        step();
    // The caster's hit 10 frames ago holds back only the caster.
    Put(partner, rain->transform()->position() + Vector3(0.5f, 0.0f, 0.0f));
    // Now about frame 70. The caster's next buff is not due before frame 120, so a partner buffed
    // within these two steps shows that the interval of 60 frames is kept for each player
    // separately.
    step();
    step();
    EXPECT_TRUE(Regenerates(partner));
    // The trigger closes at frame 360 and the rain is gone one second later.
    const int gone = frames + FramesUntilGone(*rain, 500);
    // 360 frames and one second of 60 make 420, with three frames of slack on either side.
    EXPECT_GE(gone, 417);
    EXPECT_LE(gone, 423);
}

class RegenerateRainNoSelfHitTest : public RegenerateRainTest {
  protected:
    std::string RowPatch() const override {
        return "UPDATE master_skill_effects SET can_self_hit = 0 WHERE id = 12601;";
    }
};

TEST_F(RegenerateRainNoSelfHitTest, WithoutSelfHitsTheCasterIsNotBuffedByItsOwnRain) {
    TapSkillRegenerateRain* rain = CastRain();
    ASSERT_NE(rain, nullptr);
    Step();
    // The partner is the control: its buff proves that the rain is working, without which an
    // unbuffed caster would prove nothing.
    Put(*PlayerOf(2), rain->transform()->position() + Vector3(0.5f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return Regenerates(*PlayerOf(2)); }, 80));
    // A few more frames, in case the caster were hit slightly later than the partner.
    Steps(5);
    EXPECT_FALSE(Regenerates(Caster()));
}

TEST_F(RegenerateRainTest, TheSignLandsAtTheSlidShareOfItsLimitOrBehindANearWall) {
    float angle = 0.0f;
    // The start 1 unit ahead, the limit of 6 and the margin of 2 need 9 units, so with 12 the
    // map's own walls do not shorten the sign.
    while (angle < 360.0f && TapSkillSignObject::CalcDistanceToWall(Center(), angle) < 12.0f)
        angle += 45.0f;
    ASSERT_LT(angle, 360.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EnemyAttackAreaCircle& circle = *circles.front();
    EXPECT_FLOAT_EQ(circle.FanShapeRadius(), 2.0f);
    const Vector3 start = Center() + direction;
    Slide(*button, 50.0f, angle);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * 3.0f)).magnitude(), 0.0f, 1e-3f)
        << "0.5 x LimitDistance 6 beyond S";
    // A wall about 1 unit beyond S (its near face): less the margin of 2 puts the circle behind S.
    MakeWall(start + direction * 1.5f);
    Steps(2);
    const float wall = TapSkillSignObject::CalcDistanceToWall(start, angle);
    // Must be below the margin of 2, or the circle would not end up behind S. With the face at 1
    // unit, 1 - 2 puts it 1 unit back, about on the caster.
    ASSERT_LT(wall, 1.8f);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * (wall - 2.0f))).magnitude(), 0.0f,
                1e-3f);
    EXPECT_LT(Vector3::Dot(circle.transform()->position() - start, direction), 0.0f) << "behind S";
    // Copied before the button is released, so the rain is compared with the last point the sign
    // showed.
    const Vector3 aimed = Caster().tapSkillSignPosition;
    EXPECT_NEAR((aimed - circle.transform()->position()).magnitude(), 0.0f, 1e-5f);
    button->OnPointerUp();
    Step();
    TapSkillRegenerateRain* rain = CastRain();
    ASSERT_NE(rain, nullptr);
    Step();
    EXPECT_NEAR((rain->transform()->position() - aimed).magnitude(), 0.0f, 1e-4f)
        << "the cast sends that point";
}

}  // namespace
