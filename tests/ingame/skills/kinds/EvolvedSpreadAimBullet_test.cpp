// The evolved spread aim's bullet on sample row 4701 (SpeedRate 8, FocuseSec 0.3, AfterFocuseSpeed
// 15) and on the row without a hold: a bullet of side angle 0 flies straight to its focus, holds,
// flies on at its new speed, and stands still in the action pause.
#include <cmath>
#include <string>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/SpreadAim/AttackSkillEvolvedSpreadAimBullet.h"

namespace skillprocesstest {
namespace {

using Bullet = AttackSkillEvolvedSpreadAimBullet;

// Focus past a whole number of 8/60 steps: the bullet passes it within one step.
constexpr float kFocus = 4.05f;
constexpr float kSpeedBefore = 8.0f / 60.0f;
constexpr float kSpeedAfter = 15.0f / 60.0f;

struct FocusCase {
    const char* name;
    const char* patch;
    int holdFrames;
};

class EvolvedSpreadAimBulletTest : public SkillProcessTest {
  protected:
    // A bullet of the row at the centre aimed right (angle 0), side angle 0.
    Bullet* Shoot() {
        auto* bullet = Lend<Bullet>(Kind::AttackSkillEvolvedSpreadAimShot, Center());
        if (bullet)
            bullet->Setup(1, &Params(SkillKind::EvolvedSpreadAim, 1), 10.0f, 1.0f, 0.0f, kFocus, 0.0f);
        return bullet;
    }
};

class FocusHoldTest : public EvolvedSpreadAimBulletTest, public testing::WithParamInterface<FocusCase> {
  protected:
    std::string Patch() const override { return GetParam().patch; }
};

TEST_P(FocusHoldTest, ABulletOfSideAngleZeroFliesStraightToItsFocusHoldsAndFliesOnFaster) {
    const Vector3 start = Center();
    Bullet* bullet = Shoot();
    ASSERT_NE(bullet, nullptr);
    ASSERT_GT(bullet->levelParams->LifeTime(), 90.0f) << "a life past the focus and the hold";
    std::vector<float> moves;
    float x = start.x;
    for (int frame = 0; frame < 90 && !bullet->IsReleased(); ++frame) {
        Step();
        const Vector3 at = bullet->transform()->position();
        EXPECT_NEAR(at.y, start.y, 1e-4f) << "straight along its aim, frame " << frame;
        moves.push_back(at.x - x);
        x = at.x;
    }
    ASSERT_EQ(moves.size(), 90u) << "flew the whole time";
    // Up to the focus at the speed before it, then the hold, then the speed after it.
    const int toFocus = static_cast<int>(std::ceil(kFocus / kSpeedBefore));
    for (int i = 0; i < toFocus; ++i)
        EXPECT_NEAR(moves[static_cast<std::size_t>(i)], kSpeedBefore, 1e-4f) << "step " << i;
    int held = 0;
    for (std::size_t i = static_cast<std::size_t>(toFocus); i < moves.size() && std::abs(moves[i]) < 1e-6f;
         ++i)
        ++held;
    EXPECT_NEAR(held, GetParam().holdFrames, 1);
    for (std::size_t i = static_cast<std::size_t>(toFocus + held); i < moves.size(); ++i)
        EXPECT_NEAR(moves[i], kSpeedAfter, 1e-4f) << "step " << i;
}

TEST_F(EvolvedSpreadAimBulletTest, ABulletStandsStillInTheActionPauseAndFliesOnAfterIt) {
    Bullet* bullet = Shoot();
    ASSERT_NE(bullet, nullptr);
    Steps(5);
    const float passed = bullet->Passed();
    const Vector3 at = bullet->transform()->position();
    EXPECT_GT(passed, 0.0f);
    game->RequestPauseStatus(true);
    Steps(4);
    EXPECT_EQ(bullet->Passed(), passed);
    EXPECT_NEAR((bullet->transform()->position() - at).magnitude(), 0.0f, 1e-6f);
    game->RequestPauseStatus(false);
    Steps(3);
    EXPECT_GT(bullet->Passed(), passed);
    EXPECT_GT(bullet->transform()->position().x, at.x);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, FocusHoldTest,
    testing::Values(FocusCase{"AsWritten", "", 18},
                    FocusCase{
                        "NoHold",
                        "UPDATE master_skill_effects SET versatile_string_value = '5:100:10000:500:0:150000' "
                        "WHERE id = 4701;",
                        0}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skillprocesstest
