// The Ivret aura (90) on its sample rows: 9001 (in-game buff 13, a life of 180 frames) and tap-skill
// row 90, which prohibits duplicate launches; buff 13 raises the attack for 15 s.
#include <gtest/gtest.h>

#include "TapSkillKindFixture.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/tap/skills/BuffForIvret/TapSkillBuffForIvret.h"

namespace {

using movestest::SkillKind;

// Casts the aura and compares three clocks: the steps until the buff arrives, the life of the aura
// with its process, and the longer life of the buff. Each case first waits for the aura to play,
// because the buff's delay is counted from there. Ending the aura early must cancel both the buff
// and the process.
class BuffForIvretTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillBuffForIvret; }

    bool Buffed() const { return Caster().GetInGameBuffProcesser()->GetCalcParams().IsBuffed(); }
    // The cast's aura once it plays.
    TapSkillBuffForIvret* PlayingAura() {
        // Gives null when the cast fails or no aura plays within three steps, so callers assert
        // the result before using it.
        if (!Cast()) return nullptr;
        if (!StepUntil([] { return !Active<TapSkillBuffForIvret>().empty(); }, 3)) return nullptr;
        return Active<TapSkillBuffForIvret>().front();
    }
};

TEST_F(BuffForIvretTest, TheBuffArrivesTenStepsAfterTheAuraPlaysAndTheProcessLastsAsLongAsTheAura) {
    ASSERT_EQ(Caster().GetTapSkillKind(), SkillKind::TapSkillBuffForIvret);
    ASSERT_FALSE(Buffed());
    TapSkillBuffForIvret* aura = PlayingAura();
    ASSERT_NE(aura, nullptr);
    int steps = 0;
    // The cap of 30 ends the loop if no buff comes, and the count then misses the expected ten.
    while (!Buffed() && steps < 30) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, TapSkillBuffForIvret::BuffDelaySteps);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 1) << "the aura lives";
    EXPECT_NEAR((aura->transform()->position() - Center()).magnitude(), 0.0f, 1e-3f);
    // 200 steps cover the aura's 180 frames. The buff's 15 s are 900 frames, so it is still on
    // afterwards.
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 0; }, 200));
    EXPECT_TRUE(Active<TapSkillBuffForIvret>().empty());
    EXPECT_TRUE(Buffed()) << "the buff outlasts the aura";
}

TEST_F(BuffForIvretTest, ASecondPressIsRefusedWhileTheAuraLives) {
    ASSERT_TRUE(Caster().masterTapSkill->ProhibitDuplicateLaunch());
    ASSERT_NE(PlayingAura(), nullptr);
    // A full stock leaves the living aura as the reason for the refusal.
    ASSERT_NO_FATAL_FAILURE(FillStock(*Caster().GetTapSkillChargeStocker()));
    Caster().OnTapSkillButton(false);
    EXPECT_FALSE(Caster().IsTapSkillStarting());
}

TEST_F(BuffForIvretTest, AnAuraReleasedBeforeTheTenStepsGivesNoBuffAndEndsTheProcess) {
    TapSkillBuffForIvret* aura = PlayingAura();
    ASSERT_NE(aura, nullptr);
    Steps(5);
    aura->Disappear();
    // 5 and 20 steps pass the tenth, at which the buff would have come.
    Steps(20);
    EXPECT_FALSE(Buffed());
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0);
}

}  // namespace
