// The tap skills' attack objects on the real parts: a copy started late on this device (the cast's
// server time stamp behind the room's clock) lives the rest of its life only. The laser's beam of
// Gavro (player 2, neutral buffs) with a life of 90 frames stands for the family.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "ingame/tap/skills/Laser/TapSkillLaser.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;

constexpr std::int32_t kNow = 100000;

using TapSkillAttackObjectTest = movestest::MovesTest;

TEST_F(TapSkillAttackObjectTest, ALateCopyLivesItsLifeLessTheDelayAndOneLaterThanItsLifeEndsAtOnce) {
    struct Case {
        std::int32_t lateMs;
        int frames;
    };
    // 200 ms is 12 frames, 1500 ms 90.
    const Case cases[] = {{0, 90}, {200, 78}, {1500, 0}};
    JoinRoom(kNow);
    ReplaceBuffs(*PlayerOf(2));
    KorvoMasterData::MasterSkillEffect row = SampleRow(9101);
    row.life_time = 15000;
    const Skill::LevelParams& params = RowParams(row, SkillKind::TapSkillLaser, 2);
    ASSERT_FLOAT_EQ(params.LifeTime(), 90.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateMs);
        auto* beam = Lend<TapSkillLaser>(Kind::TapSkillLaser, Center(2));
        ASSERT_NE(beam, nullptr);
        beam->Setup(2, &params, PlayerOf(2)->CalculatedAttackPower, 0.0f, 0, 0.0f, kNow - c.lateMs,
                    TapSkillLaserProcess::CreateExtraParam(params), nullptr);
        const engine::ObjectRef<TapSkillLaser> lent(beam);
        const auto gone = [&] { return !lent.Get() || lent.Get()->IsReleased(); };
        // One fixed step plays it; its life counts from there.
        Step();
        int frames = 0;
        for (; frames < 200 && !gone(); ++frames)
            Step();
        EXPECT_TRUE(gone());
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

}  // namespace
