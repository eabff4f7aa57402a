// The wave clear conditions: parsing, the timer choice, the verdict frame by frame.
#include "ingame/field/GateOpenConditionProcesser.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"

namespace {

using Status = GateOpenConditionProcesser::Status;
using ConditionKind = GateOpenConditionProcesser::Condition::Kind;

// Kills per (wave, enemy) and whole seconds of the progress clock, set by the test.
struct Counts : IWaveConditionCounts {
    // A pair the test never set counts as 0 kills; find also leaves the map unchanged, as this
    // const method must.
    int GetKillCountByEnmeyKind(int wave, int enemyId) const override {
        const auto found = kills.find({wave, enemyId});
        return found == kills.end() ? 0 : found->second;
    }
    int GetMapProgressTime() const override { return seconds; }
    bool IsWipedOut() const override { return wipedOut; }
    bool IsDamageRankingQuest() const override { return damageRanking; }
    std::map<std::pair<int, int>, int> kills;
    int seconds = 0;
    bool wipedOut = false;
    bool damageRanking = false;
};

// Drives one processer by hand: Make builds it, StartConditionCounts begins a wave, and At sets
// the clock and asks for the verdict. The processer reads kills, clock and flags through a pointer
// to counts, so a change there shows at the next check.
class Conditions : public looptest::LoopTest {
  protected:
    // Points processer_ at the new component, so a later At judges the gate made last. The counts
    // are not reset here: kills and clock carry over from an earlier gate in the same test.
    GateOpenConditionProcesser& Make(const std::string& text, int waves) {
        object_ = engine::GameObject::Create("Map");
        processer_ = object_->AddComponent<GateOpenConditionProcesser>();
        processer_->Setup(waves, text, &counts, 60.0f);
        processer_->InitConditionListDictionary();
        return *processer_;
    }

    // Advances the clock to `seconds` and checks once.
    Status At(int seconds) {
        // The value is the clock's absolute reading, not a step added to it.
        counts.seconds = seconds;
        processer_->CheckConditionCountProgress();
        return processer_->GetStatus();
    }

    Counts counts;
    engine::GameObject* object_ = nullptr;
    GateOpenConditionProcesser* processer_ = nullptr;
};

// The timer runs from the clock's reading at the wave's start: begun at 5, T:60 has 1 second left
// at 64 and ends at 65.
TEST_F(Conditions, SurvivalTimeCountsDownAndClearsAtItsEnd) {
    GateOpenConditionProcesser& gate = Make("T:60", 1);
    counts.seconds = 5;  // the clock already ran in earlier waves
    gate.StartConditionCounts(1);
    EXPECT_EQ(gate.GetRemainSecond(), 60);
    EXPECT_EQ(At(64), Status::Progress);
    EXPECT_EQ(gate.GetRemainSecond(), 1);
    EXPECT_EQ(At(65), Status::WaveCleared);
    EXPECT_EQ(gate.GetRemainSecond(), 0);
}

TEST_F(Conditions, KillsOrTimeWhicheverComesFirst) {
    GateOpenConditionProcesser& gate = Make("E101:10|T:90", 1);
    // Kills present at the start form the baseline: 11 - 2 gives 9, one short of the 10 needed,
    // and 12 - 2 gives 10.
    counts.kills[{1, 101}] = 2;  // before the wave started
    gate.StartConditionCounts(1);
    counts.kills[{1, 101}] = 11;
    EXPECT_EQ(At(30), Status::Progress);  // 9 kills since the start
    EXPECT_EQ(gate.GetRemainSecond(), 60) << "the countdown follows T while the kills are pending";
    counts.kills[{1, 101}] = 12;
    EXPECT_EQ(At(31), Status::WaveCleared);
}

TEST_F(Conditions, OnlyKillsOfTheCountedWaveCount) {
    GateOpenConditionProcesser& gate = Make("E101:1>E101:1", 2);
    gate.StartConditionCounts(2);
    // Set after the start, so no baseline hides these five kills; they don't count because they
    // belong to wave 1 while wave 2 is being counted.
    counts.kills[{1, 101}] = 5;
    EXPECT_EQ(At(1), Status::Progress);
    EXPECT_TRUE(gate.IsClearConditionEnemy(101, 2));
    // Wave 1's text names enemy 101 too, but the answer is true only for the wave being counted,
    // and line by line below it turns false once that wave is cleared.
    EXPECT_FALSE(gate.IsClearConditionEnemy(101, 1));
    EXPECT_EQ(gate.GetClearConditionEnemyList(2), std::set<int>{101});
    counts.kills[{2, 101}] = 1;
    EXPECT_EQ(At(2), Status::WaveCleared);
    EXPECT_FALSE(gate.IsClearConditionEnemy(101, 2));
}

// An L condition gives the wave its time limit whether it stands before T, after it or in another
// group. Without an L the last T decides, so "T:30|T:90" gives 90.
TEST_F(Conditions, LichTimerWinsOverSurvivalWhereverItStands) {
    for (const char* text : {"L:180/T:60", "T:60/L:180", "T:60|L:180/E900:1"}) {
        const auto waves = GateOpenConditionProcesser::ParseConditionText(text, 1);
        EXPECT_EQ(waves.at(1).PrimaryTimerKind, ConditionKind::LichAppearTime) << text;
        EXPECT_EQ(waves.at(1).timeLimitSecond, 180) << text;
    }
    const auto lastT = GateOpenConditionProcesser::ParseConditionText("T:30|T:90", 1);
    EXPECT_EQ(lastT.at(1).timeLimitSecond, 90);
}

TEST_F(Conditions, KillsOnlyHaveNoTimeLimit) {
    GateOpenConditionProcesser& gate = Make("E101:10", 1);
    gate.StartConditionCounts(1);
    EXPECT_FALSE(gate.IsExistTimeLimit(1));
    EXPECT_EQ(At(500), Status::Progress);
    // Without a timer the remaining time reads 0 although the wave is still in progress, so 0
    // alone doesn't mean that the time is up.
    EXPECT_EQ(gate.GetRemainSecond(), 0);
}

TEST_F(Conditions, GameOverTimeLosesUnlessTheKillsComeFirst) {
    GateOpenConditionProcesser& gate = Make("E101:10/G:300", 1);
    gate.StartConditionCounts(1);
    EXPECT_EQ(At(299), Status::Progress);
    EXPECT_EQ(At(300), Status::GameOver);

    // A second gate for the winning side. No kills are recorded when it starts, so all ten set
    // afterwards count and clear the wave before the limit.
    GateOpenConditionProcesser& won = Make("E101:10/G:300", 1);
    won.StartConditionCounts(1);
    counts.kills[{1, 101}] = 10;
    EXPECT_EQ(At(200), Status::WaveCleared);
}

// G and L hold nothing back: a group made only of them clears at the first check, even at second
// 0. GroupsWithoutHold names such groups, counting waves and groups from 1. One kill condition
// beside the G is enough to hold the group, however high its count.
TEST_F(Conditions, AGroupOfOnlyGameOverOrLichIsSatisfiedAtOnce) {
    for (const char* text : {"G:15", "L:120"}) {
        GateOpenConditionProcesser& gate = Make(text, 1);
        gate.StartConditionCounts(1);
        EXPECT_EQ(At(0), Status::WaveCleared) << text;
        const auto waves = GateOpenConditionProcesser::ParseConditionText(text, 1);
        EXPECT_EQ(GateOpenConditionProcesser::GroupsWithoutHold(waves),
                  std::vector<std::string>{"wave 1 group 1"});
    }
    EXPECT_TRUE(GateOpenConditionProcesser::GroupsWithoutHold(
                    GateOpenConditionProcesser::ParseConditionText("E101:999/G:15", 1))
                    .empty());
}

// Groups are judged from left to right and the first verdict stands. Both timers fall due at
// second 10, so the order of the groups alone decides between clear and game over.
TEST_F(Conditions, AnEarlierSatisfiedGroupWinsOverALaterGameOver) {
    GateOpenConditionProcesser& gate = Make("T:10|E5:1/G:10", 1);
    gate.StartConditionCounts(1);
    EXPECT_EQ(At(10), Status::WaveCleared);
    // The second gate has to start from 0 again; started at 10, its timers would have run 0
    // seconds at At(10).
    counts.seconds = 0;
    GateOpenConditionProcesser& lost = Make("E5:1/G:10|T:10", 1);
    lost.StartConditionCounts(1);
    EXPECT_EQ(At(10), Status::GameOver);
}

TEST_F(Conditions, TheStartOffsetShortensThePrimaryTimer) {
    GateOpenConditionProcesser& gate = Make("T:60", 1);
    // Set before the counts start. Of the 60 seconds 50 are taken as spent, so 5 remain at second
    // 5, 1 at second 9 and none at second 10.
    gate.SetStartWaveTime(50);
    gate.StartConditionCounts(1);
    EXPECT_EQ(At(5), Status::Progress);
    EXPECT_EQ(gate.GetRemainSecond(), 5);
    EXPECT_EQ(At(9), Status::Progress);
    EXPECT_EQ(gate.GetRemainSecond(), 1);
    EXPECT_EQ(At(10), Status::WaveCleared) << "cleared 50 seconds early";
}

TEST_F(Conditions, HostClearAndWipeOutEndTheWave) {
    GateOpenConditionProcesser& gate = Make("E1:5", 1);
    gate.StartConditionCounts(1);
    // No kill of enemy 1 is ever recorded here, so the clear can only come from the host's flag.
    // The flag has to be set after StartConditionCounts, which drops it.
    gate.SetClearFlagByHost(true);
    EXPECT_EQ(At(1), Status::WaveCleared);
    gate.StartConditionCounts(1);
    EXPECT_EQ(At(2), Status::Progress) << "a new wave forgets the host's clear";
    // A wipe-out ends the wave as cleared, not as game over, although the kills are still missing.
    counts.wipedOut = true;
    EXPECT_EQ(At(3), Status::WaveCleared);
}

TEST_F(Conditions, DamageRankingAddsTheLaterTimers) {
    GateOpenConditionProcesser& gate = Make("T:60>E1:1>T:30|E2:1", 3);
    counts.damageRanking = true;
    gate.StartConditionCounts(1);
    // Wave 1 gives 60, wave 2 has only kills and gives 0, and wave 3 gives 30, so the countdown
    // starts at 90.
    EXPECT_EQ(gate.GetRemainSecond(), 60 + 0 + 30);
}

// Waves are numbered from 1, and this text sets up wave 1 only. Asking for wave 2 throws instead
// of answering with a default.
TEST_F(Conditions, AWaveWithoutConditionsIsRefusedByItsQueries) {
    GateOpenConditionProcesser& gate = Make("T:5", 1);
    EXPECT_THROW(gate.StartConditionCounts(2), std::out_of_range);
    EXPECT_THROW(gate.IsExistTimeLimit(2), std::out_of_range);
}

TEST(ConditionText, MalformedTextsAreRefusedNamingTheWave) {
    struct Case {
        const char* text;
        int waves;
        const char* names;
    };
    // The two-wave text with the repeated E4 key stands twice, to check that its message names
    // both the wave and the reason. "T:1 0" shows that a blank inside a value is refused, while
    // blanks around the parts are accepted in the next test.
    const Case cases[] = {
        {"T60", 1, "has no ':'"},
        {"T:60/", 1, "empty condition"},
        {"T:sixty", 1, "value"},
        {"Ex:3", 1, "enemy id"},
        {"E:3", 1, "enemy id"},
        {":3", 1, "no kind"},
        {"T:60", 2, "1 wave part(s) for 2 waves"},
        {"T:60>E4:1/E4:2", 2, "wave 2"},
        {"T:60>E4:1/E4:2", 2, "repeats a key"},
        {"T:1 0", 1, "value"},
    };
    for (const Case& c : cases) {
        try {
            GateOpenConditionProcesser::ParseConditionText(c.text, c.waves);
            // Reached only when the parser took the text; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ConditionTextError& error) {
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

// The third part, "junk", would be refused for its missing colon if it were read, but only two
// waves are asked for. Too few parts are an error, surplus ones are not.
TEST(ConditionText, PartsBeyondTheWavesAndBlanksAreIgnored) {
    const auto waves =
        GateOpenConditionProcesser::ParseConditionText(" E102:8 | T : 90 >E104:1/G:300>junk", 2);
    ASSERT_EQ(waves.size(), 2u);
    const auto& first = waves.at(1);
    ASSERT_EQ(first.GetCountORCondition(), 2);
    EXPECT_EQ(first.GetListORCondition(0)[0].TargetId, 102);
    EXPECT_EQ(first.GetListORCondition(0)[0].NeedCount, 8);
    EXPECT_EQ(first.GetListORCondition(1)[0].ConditionKind, ConditionKind::SurvivalTime);
    // True for the kill group and false for the timer group; an index past the last group also
    // gives false instead of throwing.
    EXPECT_TRUE(first.IsExistIndicativeCondition(0));
    EXPECT_FALSE(first.IsExistIndicativeCondition(1));
    EXPECT_FALSE(first.IsExistIndicativeCondition(2));
    EXPECT_EQ(waves.at(2).GetListORCondition(0)[1].ConditionKind, ConditionKind::GameOverTime);
    // An unknown letter is a condition of no kind.
    EXPECT_EQ(
        GateOpenConditionProcesser::ParseConditionText("X:4", 1).at(1).GetListORCondition(0)[0].ConditionKind,
        ConditionKind::None);
}

}  // namespace
