// The player's tap skill on the real parts: player 1 (Elsk, Shout 84: one stock, no duplicate
// launch) with rows patched where a case needs them: the charge speed with buffs, the press with
// its 60-frame start, the clears that drop a pending start and the process count.
#include <gtest/gtest.h>

#include <cmath>

#include "MovesFixture.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/PlayerTapButtonKind.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "stats/BuffDefinitions.h"
#include "support/LogCapture.h"

namespace {

using movestest::Kind;
using movestest::Vector3;

// Presses player 1's tap skill and follows it from the charge stock through the 60-frame start to
// the process counted on the caster. Most cases fill a stock, press, step until the start ends or
// the process count reaches 1, and then compare stock, counts, signs or angle. The order matters,
// because a press without a stock or during a running process proves something else. Casts are
// recognised by the log line that begins with this prefix. The derived fixtures only patch master
// rows, for a slower charge with two stocks or for buffs raised by a battle timing.
constexpr const char* kShoutCast = "[TapSkill] Player 1 cast TapSkillShout 84 at frame ";

class TapSkillTest : public movestest::MovesTest {
  protected:
    Player& Caster() const { return *PlayerOf(1); }
    // The caster must have a stocker, since the pointer is dereferenced unchecked. The first
    // charge test asserts it for that reason.
    ChargeStocker& Stocker() const { return *Caster().GetTapSkillChargeStocker(); }

    // The value is in the buff row's own unit: 1000 is 10 % for row 1019, 5 is five seconds for
    // row 1020, and 100 is 1 % for the copies of row 1039.
    static BuffInfo OwnBuff(int buffSkillId, int value) {
        return BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), buffSkillId, value, 0, 0, 0);
    }

    // The aiming signs at the scene's root.
    static int Signs() {
        int signs = 0;
        // A destroyed sign can still be among the roots until its destruction is carried out, so
        // those with a pending destroy are left out.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->GetComponent<TapSkillSignObject>() && !root->IsDestroyPending()) ++signs;
        return signs;
    }

    static int Casts(const testsupport::LogCapture& log) {
        int casts = 0;
        // Matches only the fixed start of the message, because the frame number after it differs
        // from cast to cast.
        for (const testsupport::LogEntry& entry : log.Entries())
            if (entry.message.find(kShoutCast) != std::string::npos) ++casts;
        return casts;
    }
};

// Shout charges in 20 s and holds two stocks.
class TapSkillChargeTest : public TapSkillTest {
  protected:
    std::string Patch() const override {
        // 20 s at 60 frames a second are the 1200 frames that the cases below count with.
        return "UPDATE master_tap_skills SET charge_second = 20, charge_stock = 2 WHERE id = 84;";
    }
};

TEST_F(TapSkillChargeTest, TwentySecondsAreTwelveHundredFramesAndTheBuffsShortenThem) {
    ASSERT_NE(Caster().GetTapSkillChargeStocker(), nullptr);
    EXPECT_EQ(Stocker().MaxStock(), 2);
    EXPECT_FLOAT_EQ(Caster().CalcTapSkillChargeSpeed(), 1.0f / 1200.0f);
    // Buff 1020 takes 5 seconds off, 1019 10 %: (1 - 0.1) x (1200 - 300).
    ReplaceBuffs(Caster(), {OwnBuff(1019, 1000), OwnBuff(1020, 5)});
    EXPECT_FLOAT_EQ(Caster().CalcTapSkillChargeSpeed(), 1.0f / 810.0f);
    // 100000 seconds off is far more than the 20 s of the row, so the frames left would be
    // negative without a lower limit. The speed must be neither infinite nor negative, but one
    // whole stock a frame.
    ReplaceBuffs(Caster(), {OwnBuff(1020, 100000)});
    const float speed = Caster().CalcTapSkillChargeSpeed();
    EXPECT_TRUE(std::isfinite(speed));
    EXPECT_FLOAT_EQ(speed, 1.0f) << "one stock a frame at most";
    // At a speed of 1 each step completes a stock: one after the first step, two after the second.
    Step();
    EXPECT_EQ(Stocker().CurrentStock(), 1);
    Step();
    EXPECT_EQ(Stocker().CurrentStock(), 2);
}

TEST_F(TapSkillChargeTest, AStockTakesTwelveHundredFramesOfTheStep) {
    // From an empty stocker (the set-up's steps have charged it a little).
    Caster().SetTapSkillStockByTutorial(2, 0, 1.0f, 0.0f, Caster().CalcTapSkillChargeSpeed(), false);
    ASSERT_EQ(Stocker().CurrentStock(), 0);
    ASSERT_EQ(Stocker().CurrentEnergy(), 0.0f);
    // 1190 and then 1210 frames bracket the 1200. The ten frames on either side absorb the
    // rounding of adding 1/1200 over and over as a float.
    Steps(1190);
    EXPECT_EQ(Stocker().CurrentStock(), 0);
    Steps(20);
    EXPECT_EQ(Stocker().CurrentStock(), 1);
}

TEST_F(TapSkillChargeTest, TwoPressesWithinTheStartCastOnceAndSpendOneStockAtTheStart) {
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    Stocker().AddEnergy(Stocker().MaxEnergy());
    // Both stocks must be there, so that a wrongly accepted second press would have a stock to
    // spend and would show.
    ASSERT_EQ(Stocker().CurrentStock(), 2);
    // Opened before the press, so that the cast's log line falls within the capture.
    testsupport::LogCapture log;
    Caster().OnTapSkillButton(false);
    EXPECT_TRUE(Caster().IsTapSkillStarting());
    EXPECT_TRUE(Caster().InvincibleController()->IsInvincible()) << "invincible while it starts";
    // Half of the 60-frame start, which puts the second press inside it.
    Steps(30);
    Caster().OnTapSkillButton(false);
    EXPECT_EQ(Stocker().CurrentStock(), 2) << "the stock is spent at the start";
    // The press is counted at once, before the skill starts, and the second one adds nothing.
    EXPECT_EQ(Caster().TapSkillCount, 1);
    // About 30 frames of the start are left, so 40 are enough.
    ASSERT_TRUE(StepUntil([&] { return !Caster().IsTapSkillStarting(); }, 40));
    Steps(2);
    EXPECT_EQ(Casts(log), 1);
    EXPECT_EQ(Stocker().CurrentStock(), 1);
    EXPECT_GT(Caster().tapSkillSlowTimer, 0.0f) << "the caster is slowed after the start";
}

TEST_F(TapSkillTest, ASecondLaunchIsRefusedWhileTheFirstProcessRunsAndCountsZeroAfterIt) {
    ASSERT_NE(Caster().masterTapSkill, nullptr);
    ASSERT_TRUE(Caster().masterTapSkill->ProhibitDuplicateLaunch());
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    Caster().OnTapSkillButton(false);
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 1; }, 70));
    // Without a fresh stock the next press could be refused for want of one, and the case would
    // not show that the running process refuses it.
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    Caster().OnTapSkillButton(false);
    EXPECT_FALSE(Caster().IsTapSkillStarting()) << "refused while a process counts";
    EXPECT_EQ(Caster().TapSkillCount, 1);
    // The process outlives the start by far, so the wait is long. Only a count of zero lets the
    // next press through.
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 0; }, 1200));
    Caster().OnTapSkillButton(false);
    EXPECT_TRUE(Caster().IsTapSkillStarting()) << "accepted once the process is gone";
}

TEST_F(TapSkillTest, ALongPushShowsTheSignButNoneWhileADuplicateLaunchIsRefused) {
    ASSERT_TRUE(Caster().masterTapSkill->ProhibitDuplicateLaunch());
    const TapSkillTable::Entry* shout = TapSkillTable::Default().Find(Caster().GetTapSkillKind());
    ASSERT_TRUE(shout && shout->sign != Kind::None);
    // The sign needs a template to be made from, and one is registered only when the content has
    // not loaded it already.
    if (!ingame->LoadedObject(shout->sign)) RegisterContentTemplate(shout->sign);
    // Nobody presses this button, so a sign tied to it finds it up and ends within a few frames.
    auto* button = engine::GameObject::Create("TapSkillButton")->AddComponent<SlideableButtonObject>();
    Caster().SetTapSkillButton(button);
    ASSERT_EQ(Signs(), 0);
    Caster().OnLongPushTapSkillButton(Player::LongPushStatus::Start);
    EXPECT_EQ(Signs(), 1) << "no process counts";
    ASSERT_TRUE(StepUntil([] { return Signs() == 0; }, 5)) << "the button is up: the sign ends";
    // Fills the stock so that the press is accepted. Its running process is what must keep the
    // second long push from showing a sign.
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    Caster().OnTapSkillButton(false);
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 1; }, 70));
    Caster().OnLongPushTapSkillButton(Player::LongPushStatus::Start);
    EXPECT_EQ(Signs(), 0) << "refused while a process counts";
    // Ending a long push that never got a sign must not bring one up either.
    Caster().OnLongPushTapSkillButton(Player::LongPushStatus::End);
    EXPECT_EQ(Signs(), 0);
}

TEST_F(TapSkillTest, AnAreaClearBeforeTheStartLeavesTheStockAndCastsNothing) {
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    testsupport::LogCapture log;
    Caster().OnTapSkillButton(false);
    Steps(30);
    // Set by hand halfway through the start. The next check runs without a step between, so the
    // start is off as soon as the state changes.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_FALSE(Caster().IsTapSkillStarting());
    // 30 and 60 frames reach well past frame 60, where the cast would have come.
    Steps(60);
    EXPECT_EQ(Casts(log), 0);
    EXPECT_EQ(Stocker().CurrentStock(), 1);
}

TEST_F(TapSkillTest, DisappearingTwiceUncountsOnce) {
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    Caster().OnTapSkillButton(false);
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 1; }, 70));
    // A second count is added by hand, making 2. One uncount leaves 1 and two would leave 0. With
    // a single count, a floor at zero could hide the second uncount.
    Caster().AddActiveTapSkillProcessCount();
    const std::vector<TapSkillProcessBase*> processes = TapSkillProcesses();
    ASSERT_EQ(processes.size(), 1u);
    TapSkillProcessBase* process = processes.front();
    process->Disappear();
    process->Disappear();
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 1) << "the other count stays";
    Step();
}

TEST_F(TapSkillTest, AReleaseWithoutSlideCastsAlongTheLastMoveAngle) {
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    // Leaves an old aim behind before the button goes down, so that a press that failed to clear
    // it would cast at 45 degrees.
    Caster().SetTapSkillAngle(45.0f);
    Caster().OnTapButtonDown(PlayerTapButtonDefs::TapButtonKind::TapSKill);
    Caster().OnTapSkillButton(false);
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 1; }, 70));
    const std::vector<TapSkillProcessBase*> processes = TapSkillProcesses();
    ASSERT_EQ(processes.size(), 1u);
    TapSkillProcessBase* process = processes.front();
    EXPECT_FLOAT_EQ(process->Angle(), Caster().GetLastMoveAngle()) << "the press cleared the aim";
}

TEST_F(TapSkillTest, ASignReleasedBeforeItsFirstFrameStillStoresItsAim) {
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    const TapSkillTable::Entry* shout = TapSkillTable::Default().Find(Caster().GetTapSkillKind());
    ASSERT_TRUE(shout && shout->sign != Kind::None);
    if (!ingame->LoadedObject(shout->sign)) RegisterContentTemplate(shout->sign);
    auto* button = engine::GameObject::Create("TapSkillButton")->AddComponent<SlideableButtonObject>();
    Caster().OnTapButtonDown(PlayerTapButtonDefs::TapButtonKind::TapSKill);
    // 60 degrees off the last move angle, which is what a cast without an aim uses. The two
    // outcomes cannot be confused.
    const float aim = Caster().GetLastMoveAngle() + 60.0f;
    // The button is up already when the sign is made: it ends at its first look.
    tapSkills->ShowSign(Caster(), *button, aim, *Caster().masterTapSkill);
    // The sign has its first frame here and stores the aim. The release after it must find that
    // aim.
    Step();
    Caster().OnTapSkillButton(false);
    ASSERT_TRUE(StepUntil([&] { return Caster().activeTapSkillProcessCount == 1; }, 70));
    const std::vector<TapSkillProcessBase*> processes = TapSkillProcesses();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_FLOAT_EQ(processes.front()->Angle(), aim);
}

// Row 1039's attack power +1 % a time, once at each press of the tap skill (1090) and at each
// burst (1091).
class MoveTimingBuffsTest : public TapSkillTest {
  protected:
    std::string Patch() const override {
        const std::string columns =
            "enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, "
            "gain_type, value_format1, value_format2, value_format3, target, check_timing";
        // Copies row 1039 under a new id with another battle timing. The columns are listed by
        // name because those two must differ while the rest stay as they are.
        const auto copy = [&](int id, int timing) {
            return "INSERT INTO master_buff_skills (id, " + columns + ", battle_timing) SELECT " +
                   std::to_string(id) + ", " + columns + ", " + std::to_string(timing) +
                   " FROM master_buff_skills WHERE id = 1039;";
        };
        return copy(1090, static_cast<int>(BuffSkillBattleTiming::OnTapSkill)) +
               copy(1091, static_cast<int>(BuffSkillBattleTiming::OnBurstAttack));
    }
    // The rate is a fraction: 0.01 stands for 1 %.
    float AttackUp() const { return Caster().buffParams->GetEffectRate(BuffSkillEffectMode::AttackPowerUp); }
};

TEST_F(MoveTimingBuffsTest, APressOfTheTapSkillAndABurstRaiseTheirBattleTimingBuffs) {
    ReplaceBuffs(Caster(), {OwnBuff(1090, 100), OwnBuff(1091, 100)});
    ASSERT_FLOAT_EQ(AttackUp(), 0.0f);
    ASSERT_NO_FATAL_FAILURE(FillStock(Stocker()));
    Caster().OnTapSkillButton(false);
    // One step is far short of the 60-frame start, so the rise comes from the press and not from
    // the cast. The burst's buff has not fired yet, or the rate would be 0.02.
    Step();
    EXPECT_NEAR(AttackUp(), 0.01f, 1e-6f) << "at the press";
    // The burst charges in a stocker of its own, which the tap skill's fill does not touch.
    ASSERT_NO_FATAL_FAILURE(FillStock(*Caster().GetBurstChargeStocker()));
    Caster().OnTapBurstAttackButton(false);
    Step();
    EXPECT_NEAR(AttackUp(), 0.02f, 1e-6f) << "at the burst";
}

}  // namespace
