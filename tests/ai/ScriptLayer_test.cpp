// The script layer, the action kinds and the clocks on a fixture situation (no battle): the
// sequencer's walk, jumps and fail-safe, the condition table, the row check, the kinds' sweep.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ai/AITaskManager.h"
#include "ai/ActorAI.h"
#include "ai/script/ActorAIScript.h"
#include "ai/sequences/ActionSequence.h"
#include "ai/solo/ActorAIComponent_Solo.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "ingame/core/GameManager.h"
#include "masterdata/tables/PartnerAiTables.h"

namespace {

using Cond = ActorAIScriptDefs::ConditionID;
using Sign = ActorAIScriptDefs::InequalitySign;
using ScriptAction = ActorAIScriptDefs::ActionID;
using ID = ActionSequence::ActionID;

// Builds a script row for the tests. Only the first condition slot is filled and the action's
// second parameter is 0. A row made without a condition, such as Record(2, Wait, 1), counts as
// passing, so a row that must fail needs its condition given, as with kNever.
ActorAIScriptRecord Record(std::uint32_t no, ScriptAction action, std::uint32_t parameter1 = 0,
                           ActorAIScriptRecord::ConditionField condition = {}) {
    ActorAIScriptRecord record;
    record.RecordNo = no;
    record.Action = {action, parameter1, 0};
    record.Conditions[0] = condition;
    return record;
}

// A condition that never holds on the fixture situation (no enemies).
const ActorAIScriptRecord::ConditionField kNever{Cond::AliveEnemyCount, 1, Sign::OrMore};

// The two rows alternate, so an odd number of visits ends on the row the think began with.
// Beginning at 5, the 1st, 3rd and 101st visits are all 5. The next think begins at 6 and by the
// same count ends on 6.
TEST(ScriptSequencerTest, AGroupWhoseRowsAllFailEndsEachThinkWithTheFailSafeAvoid) {
    AIScriptSequencer sequencer;
    sequencer.SetActorAIScriptRecord(
        {Record(5, ScriptAction::Wait, 10000, kNever), Record(6, ScriptAction::Attack, 20000, kNever)});
    Situation situation;
    // 101 records from 5 end on 5, whose parameter the avoid takes; the next think goes on at 6
    // and ends on 6.
    for (const std::uint32_t parameter : {10000u, 20000u}) {
        ActionSequence* sequence = sequencer.GetNextActionSequence(situation);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->NextActionID, ID::AvoidBack);
        // The same 101 in both rounds shows that the count starts again with each think and does
        // not add up over them.
        EXPECT_EQ(sequencer.RecordCount(), 101);
        EXPECT_EQ(sequence->ActionParameter1, parameter);
    }
}

// The successor of a row is its number plus one, not the next row in the list. After 5 the
// sequencer looks for 6, finds none and goes back to the first record, so 7 and 8 are not reached
// here.
TEST(ScriptSequencerTest, JumpsWrapsAndSkippedRowsWalkTheGroup) {
    AIScriptSequencer sequencer;
    sequencer.SetActorAIScriptRecord(
        {Record(1, ScriptAction::GoToNextAction, 4), Record(2, ScriptAction::Wait, 1),
         Record(4, ScriptAction::Wait, 2, kNever), Record(5, ScriptAction::Wait, 3),
         Record(7, ScriptAction::GoToNextAction, 99), Record(8, ScriptAction::Wait, 4)});
    Situation situation;
    // The count includes jumps and failed rows, and it is what tells the wrap from a step to the
    // next listed row. Going from 5 to 7 would jump to the missing 99, then visit 1, 4 and 5: the
    // same parameter 3, but four records instead of three.
    const struct {
        std::uint32_t parameter;
        int records;
    } thinks[] = {
        {3, 3},  // 1 jumps to 4 (fails), 5 waits
        {3, 3},  // 5's successor 6 is missing: 1 again, 4, 5
        {3, 3},
    };
    for (const auto& think : thinks) {
        ActionSequence* sequence = sequencer.GetNextActionSequence(situation);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->NextActionID, ID::Wait);
        EXPECT_EQ(sequence->ActionParameter1, think.parameter);
        EXPECT_EQ(sequencer.RecordCount(), think.records);
    }
    // A jump out of the group continues at the first record.
    AIScriptSequencer outside;
    outside.SetActorAIScriptRecord(
        {Record(6, ScriptAction::Wait, 6), Record(7, ScriptAction::GoToNextAction, 99)});
    // This think is spent on row 6, so that the next one begins at the jump in row 7.
    ASSERT_NE(outside.GetNextActionSequence(situation), nullptr);
    ActionSequence* wrapped = outside.GetNextActionSequence(situation);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->ActionParameter1, 6u);
    EXPECT_EQ(outside.RecordCount(), 2) << "7, then 6 again";
}

// A row whose action has no script sequence still uses up its think: the first call yields null
// and the second goes on with row 2. Callers therefore have to expect null from a script that is
// not at its end.
TEST(ScriptSequencerTest, RowActionsWithoutASequenceAndCountedExecutions) {
    AIScriptSequencer sequencer;
    sequencer.SetActorAIScriptRecord(
        {Record(1, ScriptAction::RescuePlayer), Record(2, ScriptAction::RandomMove, 0)});
    Situation situation;
    EXPECT_EQ(sequencer.GetNextActionSequence(situation), nullptr) << "RescuePlayer has no script sequence";
    ActionSequence* move = sequencer.GetNextActionSequence(situation);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->NextActionID, ID::RandomMove);
    EXPECT_EQ(move->RemainingExecutionCount, 0) << "parameter 1 counts the executions";
}

TEST(ConditionTableTest, EachWayOfComparing) {
    // The values are chosen on the edges of the comparisons. The HP rate 39.2 is rounded up to 40
    // before it is compared, so it equals 40 and is not less than 40. An unset or unknown sign
    // makes the condition fail.
    Situation s;
    s.actor.stats.RemainHPRate = 39.2f;
    // Distances are compared in ten-thousandths: 2.5 becomes 25000, which passes "25000 or more"
    // and fails "25001 or more".
    s.actor.actorInfo.DistanceFromPlayer = 2.5f;
    s.actor.actorInfo.IsPossibleCollectHealItem = true;
    // For this condition the parameter picks a category and is not compared with the count 2.
    // Category 2 is present and 3 is absent, so Equal holds for the one and NotEqual for the
    // other. 5 is no category, so both signs fail, which a plain comparison could not give.
    s.battleInfo.MiddleBossCount = 2;
    const struct {
        ActorAIScriptRecord::ConditionField condition;
        bool expected;
    } cases[] = {
        {{Cond::RemainRatio_CurrentHP, 40, Sign::Equal}, true},  // rounded up
        {{Cond::RemainRatio_CurrentHP, 40, Sign::LessThan}, false},
        {{Cond::RemainRatio_CurrentHP, 40, Sign::None}, false},
        {{Cond::RemainRatio_CurrentHP, 40, static_cast<Sign>(7)}, false},
        {{Cond::DistanceFromPlayer, 25000, Sign::OrMore}, true},
        {{Cond::DistanceFromPlayer, 25001, Sign::OrMore}, false},
        {{Cond::IsPossibleCollectHealItem, 1, Sign::Equal}, true},
        {{Cond::IsPossibleCollectHealItem, 1, Sign::NotEqual}, false},
        {{Cond::IsPossibleCollectHealItem, 0, Sign::NotEqual}, true},
        {{Cond::IsExistCategoryEnemy, 2, Sign::Equal}, true},
        {{Cond::IsExistCategoryEnemy, 3, Sign::NotEqual}, true},
        {{Cond::IsExistCategoryEnemy, 5, Sign::Equal}, false},
        {{Cond::IsExistCategoryEnemy, 5, Sign::NotEqual}, false},
        {{Cond::IsExistWaitingRescuePlayer, 0, Sign::Equal}, false},  // nobody waits
        {{Cond::IsActivateImmediatelyTapSkill, 0, Sign::Equal}, false},
        {{static_cast<Cond>(40), 0, Sign::Equal}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConditionDelegateFactory::JudgeCondition(s, c.condition), c.expected)
            << static_cast<int>(c.condition.ConditionID) << " " << c.condition.Parameter << " "
            << static_cast<int>(c.condition.InequalitySign);
}

// The draw is random, so the test allows a band. Three in ten of 2000 is 600, and the bounds lie
// 120 to either side, nearly six standard deviations (about 20 each), so a chance failure is very
// unlikely.
TEST(ConditionTableTest, ThrowDiceOrLessThirtyPassesAboutThreeInTen) {
    Situation s;
    int passed = 0;
    for (int i = 0; i < 2000; ++i)
        passed += ConditionDelegateFactory::JudgeCondition(s, {Cond::ThrowDice, 30, Sign::OrLess});
    EXPECT_GT(passed, 480);
    EXPECT_LT(passed, 720);
}

// Each bad row is a copy of the good one with a single wrong value, so it must give exactly one
// warning, and the good row none. The warnings come in the order of the rows.
TEST(ScriptRowCheckTest, OneWarningPerValueTheTablesCannotRun) {
    KorvoMasterData::MasterActorAIScript good, badAction, badCondition, badSign, badJump;
    good.id = 1;
    good.enable = 1;
    good.action_id = 3;
    good.condition_id1 = 11;
    good.cond_inequality_sign1 = 1;
    badAction = good;
    badAction.id = 2;
    badAction.action_id = 27;
    badCondition = good;
    badCondition.id = 3;
    // The second slot gets a valid sign as well, so that only its condition id is wrong. It also
    // shows that the check looks beyond the first slot and names the column it found.
    badCondition.condition_id2 = 33;
    badCondition.cond_inequality_sign2 = 1;
    badSign = good;
    badSign.id = 4;
    badSign.cond_inequality_sign1 = 7;
    badJump = good;
    badJump.id = 5;
    // Action 1 is the jump, whose parameter names the target row. 9 matches none of the ids 1 to
    // 5.
    badJump.action_id = 1;
    badJump.action_parameter = 9;
    const std::vector<std::string> warnings =
        ActorAIScriptParser::CheckRows({&good, &badAction, &badCondition, &badSign, &badJump});
    // The size must be fatal when wrong, as the lines below index four entries.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0],
              "master_actor_ai_scripts row 2, column action_id: 27 is not an action of the table");
    EXPECT_EQ(warnings[1],
              "master_actor_ai_scripts row 3, column condition_id2: 33 is not a condition of the table");
    EXPECT_EQ(warnings[2],
              "master_actor_ai_scripts row 4, column cond_inequality_sign1: 7 is not a comparison (1-6)");
    EXPECT_EQ(warnings[3],
              "master_actor_ai_scripts row 5, column action_parameter: 9 jumps out of the group");
}

TEST(AIPassClockTest, ADuePassRestartsAtTheIntervalNotBeyondIt) {
    AIPassClock clock;
    EXPECT_TRUE(clock.Tick(1.0f, 30.0f)) << "due at the first frame";
    EXPECT_EQ(clock.remain, 30.0f);
    // With 1 unit left and 2.5 elapsed the pass is 1.5 late. The clock restarts at the full 30,
    // not at 28.5, so a long frame is not made up by an earlier next pass.
    clock.remain = 1.0f;
    EXPECT_TRUE(clock.Tick(2.5f, 30.0f));
    EXPECT_EQ(clock.remain, 30.0f);
    // The clock still holds 30 from above. Passes fall on frames 30 and 90 and the next would be
    // due at 150, so 120 frames give two.
    int passes = 0;
    for (int frame = 0; frame < 120; ++frame)
        passes += clock.Tick(1.0f, 60.0f);
    EXPECT_EQ(passes, 2);
}

// The decision pass of a component outside a battle (one frame unit a step): due at the first
// step, then every 30. A target choice without enemies begins at a pass and finishes at once, the
// next pass clears it and the one after begins the next: one choice every 60 units.
TEST(ActorAIComponentTest, TheDecisionPassComesEveryThirtyFrameUnits) {
    ActorAIComponent component;
    component.Initialize(1, 2);
    component.Activate();
    // A single row makes the script come back to the same action at each think, so the number in
    // the summary counts the choices begun.
    component.SetAIScriptRecords({Record(1, ScriptAction::SetTargetEnemy)});
    component.ActivateActorAI(0);
    // The steps add up from row to row, to 1, 60, 61, 120, 121 and 481. The runs of 59 stop one
    // step before a choice is due, so a choice that came early would show.
    const struct {
        int steps;
        std::string summary;
    } checks[] = {
        {1, "SetTargetEnemy 1"},                             // step 1
        {59, "SetTargetEnemy 1"},                            // step 31 clears it
        {1, "SetTargetEnemy 2"},                             // step 61
        {59, "SetTargetEnemy 2"},  {1, "SetTargetEnemy 3"},  // step 121
        {360, "SetTargetEnemy 9"},                           // 181, 241, 301, 361, 421, 481
    };
    for (const auto& check : checks) {
        for (int step = 0; step < check.steps; ++step)
            component.UpdateActorAI();
        EXPECT_EQ(component.ActionSummary(), check.summary) << check.steps;
    }
    // 180 further steps would have held three more choices, at 541, 601 and 661, had the AI stayed
    // active.
    component.DeactivateActorAI();
    for (int step = 0; step < 180; ++step)
        component.UpdateActorAI();
    EXPECT_EQ(component.ActionSummary(), "SetTargetEnemy 9") << "no pass while the AI is inactive";
}

// The summary leads with the target choice and the attack whatever their ids, then the other
// kinds in id order.
TEST(ActorAIComponentTest, TheSummaryLeadsWithTheTargetChoiceAndTheAttack) {
    ActorAIComponent component;
    component.Initialize(1, 2);
    component.Activate();
    component.SetAIScriptRecords({Record(1, ScriptAction::ApproachToTarget),
                                  Record(2, ScriptAction::SetTargetEnemy), Record(3, ScriptAction::Attack)});
    component.ActivateActorAI(0);
    // 600 steps hold 20 passes, at 1, 31 and so on up to 571. The counts of 1 show that the
    // running attack is neither begun again by later passes nor replaced by the script's first
    // row.
    for (int step = 0; step < 600; ++step)
        component.UpdateActorAI();
    // The approach (id 3) began first, the attack without a target stays on.
    EXPECT_EQ(component.ActionSummary(), "SetTargetEnemy 1, Attack 1, ApproachToTarget 1");
}

// The solo burst's draw at 60 frames a second: the first possible decision draws at once, the
// next after 300 frame units of possible decisions; about seven draws in ten fire.
TEST(SoloBurstDrawTest, ADrawEveryFiveSecondsOfPossibleDecisionsFiresAboutSevenInTen) {
    // Five seconds are 300 frame units only at this rate, and the figures below rest on it.
    ASSERT_EQ(engine::Time::targetFrameRate(), 60);
    SoloBurstDraw draw;
    int draws = 0, fired = 0;
    // Decisions every 30 units: a draw at the first, then at every tenth.
    for (int decision = 0; decision < 20000; ++decision) {
        // The remaining time falls with each decision and rises only when a draw restarts it. A
        // rise therefore marks a draw, whether it fired or not.
        const float before = draw.remain;
        fired += draw.Draw(30.0f);
        if (draw.remain > before) {
            ++draws;
            // After a draw, nine decisions of 30 units leave 30 of the 300, and the tenth uses
            // them up and draws again.
            EXPECT_EQ(decision % 10, 0) << decision;
            EXPECT_EQ(draw.remain, 300.0f);
        }
    }
    // 20000 decisions with one draw in ten make 2000 draws. Seven in ten of them is 1400, and the
    // bounds allow 100 to either side for chance.
    EXPECT_EQ(draws, 2000);
    EXPECT_GT(fired, 1300);
    EXPECT_LT(fired, 1500);
}

TEST(CommandTest, TheRouteEndsAtTheGoalAndResetKeepsActionAndRoute) {
    Command move(Command::ActionID::Move);
    // The goal is set before the route, because the route takes it as its last point: three
    // waypoints become four, ending at x = 4.
    move.SetGoalPosition(engine::Vector3(4, 0, 0));
    move.SetWaypointList({engine::Vector3(1, 0, 0), engine::Vector3(2, 0, 0), engine::Vector3(3, 0, 0)});
    ASSERT_EQ(move.WaypointList.size(), 4u);
    EXPECT_EQ(move.WaypointList.back().x, 4.0f);
    move.SetGoalPosition(std::nullopt);
    EXPECT_EQ(move.GoalPosition->x, 4.0f) << "an unset goal keeps the previous one";
    // Reset clears the goal, yet the route stays and still ends at the old one. A command used
    // again needs its goal set anew.
    move.Reset();
    EXPECT_EQ(move.Action, Command::ActionID::Move);
    EXPECT_EQ(move.WaypointList.size(), 4u);
    EXPECT_FALSE(move.GoalPosition.has_value());
    Command empty(Command::ActionID::Move);
    empty.SetGoalPosition(engine::Vector3(1, 1, 0));
    // An empty list still gives a route of one point, the goal itself.
    empty.SetWaypointList({});
    EXPECT_EQ(empty.WaypointList.size(), 1u);
}

TEST(ActionSequenceFactoryTest, IdsWithoutAKindYieldNoneAndTheAvoidsKeepTheirId) {
    EXPECT_EQ(ActionSequenceFactory::CreteActionSequence(ID::None), nullptr);
    // An id without a registered kind yields null and no error, so whoever creates a sequence from
    // an id has to test the result.
    EXPECT_EQ(ActionSequenceFactory::CreteActionSequence(static_cast<ID>(26)), nullptr);
    for (const ID id : {ID::AvoidFoward, ID::AvoidBack, ID::AvoidLeft, ID::AvoidRight}) {
        const auto sequence = ActionSequenceFactory::CreteActionSequence(id);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->NextActionID, id);
    }
}

// Every kind on a situation without map, target, route or stock: it begins, finishes at once
// (or, for the wait, within its time), hands out at most one command a step and then only a
// CancelMove; while the partner cannot move, the kinds that test it do nothing.
TEST(ActionSequenceSweepTest, EveryKindWithoutTargetRouteOrStock) {
    // The ids come from the factory, so a newly registered kind joins the sweep by itself and has
    // to meet the same rules.
    for (const ID id : ActionSequenceFactory::RegisteredIds()) {
        SCOPED_TRACE(ActionName(id));
        Situation situation;
        situation.actor.actorInfo.CanMove = true;
        ActionSequence::CommandCache cache;
        const auto sequence = ActionSequenceFactory::CreteActionSequence(id);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->NextActionID, id);
        // 10000 is one second for the wait, in ten-thousandths. That is 60 frame units, spent in
        // two steps of 30.
        sequence->SetActionParameter1(id == ID::Wait ? 10000 : 0);
        sequence->SetNumOfExecutions(1);
        sequence->Initialize(&situation, nullptr, &cache);
        EXPECT_EQ(sequence->CurrentSequenceState, ActionSequence::State::Ready);
        sequence->BeginSequence();
        EXPECT_TRUE(sequence->IsRunning());
        int steps = 0;
        // The limit of ten steps keeps a kind that does not finish from hanging the test. It then
        // fails at the check for the finished state below.
        while (sequence->IsRunning() && steps < 10) {
            sequence->UpdateSequence(30.0f);
            ++steps;
            if (const Command* command = sequence->GetNextCommand()) {
                EXPECT_EQ(command->Action, Command::ActionID::CancelMove);
            }
        }
        EXPECT_TRUE(sequence->IsFinished());
        EXPECT_LE(steps, id == ID::Wait ? 2 : 1) << "the wait of 1 s spends 60 frames, the others none";
        // The loop above takes at most one command a step, so what is still queued is drained
        // here. This also leaves the cache empty for the second run, which shares it.
        while (const Command* command = sequence->GetNextCommand())
            EXPECT_EQ(command->Action, Command::ActionID::CancelMove);

        // The same kind while the partner cannot move.
        situation.actor.actorInfo.CanMove = false;
        sequence->Initialize(&situation, nullptr, &cache);
        sequence->SetNumOfExecutions(1);
        sequence->BeginSequence();
        // Five steps of 30 are 150 units, far more than the 60 of the wait. That it still runs
        // afterwards shows that its time does not pass while the partner cannot move.
        for (int step = 0; step < 5; ++step)
            sequence->UpdateSequence(30.0f);
        // The kinds that carry out a pending finish before they test whether the partner can
        // move, and the target choice, which tests neither.
        static const std::set<ID> finishFirst{
            ID::SetTargetEnemy,  ID::ApproachToTarget,  ID::FollowPlayer,    ID::RunAwayTargetEnemy,
            ID::RescuePlayer,    ID::CollectTapItem,    ID::CollectExpItem,  ID::CollectHealItem,
            ID::CollectSkillBox, ID::CollectTapItemBox, ID::CollectExpMagnet};
        // A new kind that finishes before it tests the movement has to be added to the set, or it
        // is expected to be still running here.
        if (finishFirst.contains(id))
            EXPECT_TRUE(sequence->IsFinished()) << "the pending finish comes first";
        else
            EXPECT_TRUE(sequence->IsRunning()) << "the can-move test comes first";
    }
}

// The sweep's pause check: every kind begun in the component's task stands still while the action
// is paused (the component steps nothing then) and afterwards goes on as a twin begun without the
// pause does.
class ActionSequencePauseTest : public looptest::LoopTest {
  protected:
    // The run owns the sequence and its command cache, while the task and the sequence hold plain
    // pointers into it, so it must stay in place as long as the component is stepped. The cache is
    // declared before the sequence and so is destroyed after it.
    struct Run {
        ActorAIComponent component;
        ActionSequence::CommandCache cache;
        std::unique_ptr<ActionSequence> sequence;
        AITaskManager::AITask* task = nullptr;
    };
    // The kind begun in a new component's task.
    void Begin(Run& run, ID id) {
        // The component must be active and its AI started before the task can be looked up. The
        // key {1, 2, 0} repeats the two numbers given to Initialize and the one given to
        // ActivateActorAI. The empty script leaves the sequence set by hand as the only one to
        // run.
        run.component.Initialize(1, 2);
        run.component.Activate();
        run.component.SetAIScriptRecords({});
        run.component.ActivateActorAI(0);
        run.task = run.component.TaskManager()->FindAITask({1, 2, 0});
        ASSERT_NE(run.task, nullptr);
        run.sequence = ActionSequenceFactory::CreteActionSequence(id);
        ASSERT_NE(run.sequence, nullptr);
        run.sequence->SetActionParameter1(id == ID::Wait ? 10000 : 0);
        run.sequence->SetNumOfExecutions(1);
        // The sequence works on the task manager's own situation, not on a separate fixture one,
        // so it sees what the component sees.
        run.sequence->Initialize(&run.component.TaskManager()->GetSituation(), nullptr, &run.cache);
        // Handing the sequence to the task also begins it and counts it in the summary, so
        // BeginSequence is not called here.
        run.task->SetCurrentActionSequence(run.sequence.get());
    }
    static void Steps(Run& run, int steps) {
        for (int step = 0; step < steps; ++step)
            run.component.UpdateActorAI();
    }
};

TEST_F(ActionSequencePauseTest, EveryKindStandsStillInTheActionPauseAndGoesOnAfterIt) {
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->calculatedDT = 30.0f;
    for (const ID id : ActionSequenceFactory::RegisteredIds()) {
        SCOPED_TRACE(ActionName(id));
        Run paused, twin;
        // A failed ASSERT inside Begin only leaves Begin. The wrapper ends the test as well,
        // before the null task or sequence is used.
        ASSERT_NO_FATAL_FAILURE(Begin(paused, id));
        ASSERT_NO_FATAL_FAILURE(Begin(twin, id));
        // The pause starts only after both runs have begun, and it is lifted again below before
        // the next kind begins.
        game->actionPauseStatus = true;
        // Ten steps of 30 units would be enough to finish even the wait of 60. The twin is not
        // stepped meanwhile, so both stand at the same point when the pause ends.
        Steps(paused, 10);
        EXPECT_TRUE(paused.sequence->IsRunning()) << "nothing runs in the pause";
        EXPECT_EQ(paused.task->CurrentSequence, paused.sequence.get());
        EXPECT_EQ(paused.component.ActionSummary(), std::string(ActionName(id)) + " 1")
            << "nothing else begins";
        game->actionPauseStatus = false;
        // The two runs are compared after each single step, not just at the end, so a kind that
        // lost or gained time in the pause shows at the step where it differs. Four steps reach
        // past the end of the wait.
        for (int step = 1; step <= 4; ++step) {
            Steps(paused, 1);
            Steps(twin, 1);
            EXPECT_EQ(paused.sequence->CurrentSequenceState, twin.sequence->CurrentSequenceState) << step;
            EXPECT_EQ(paused.component.ActionSummary(), twin.component.ActionSummary()) << step;
        }
    }
}

// Each trigger of the reflex layer on a fixture situation of a partner that can move, full HP
// unless a case lowers it: the sequence it answers with, its interrupt reason and parameter, in the
// layer's order of precedence.
TEST(ReflexLayerTest, EachTriggerAnswersWithItsSequenceAndReason) {
    using Reason = ActionSequence::InterruptActionID;
    using Setup = std::function<void(Situation&)>;
    const auto sign = [](Situation& s) {
        s.enemyActionPrediction.AttackSignInfo.shapeKind = AttackSignInfo::ShapeKind::Circle;
    };
    // The direction is captured by value, because the returned function is called long after this
    // call has ended.
    const auto attackedFrom = [](Azimuth direction) {
        return [direction](Situation& s) {
            s.enemyActionPrediction.IsAttacking = true;
            s.actor.targetEnemyInfo.actorDirection = direction;
        };
    };
    // ID::None stands for no answer at all. A parameter of 0 means that it is not checked, not
    // that it must be 0.
    const struct {
        const char* name;
        Setup setup;
        ID id;
        Reason reason;
        std::uint32_t parameter;
    } cases[] = {
        {"nothing", [](Situation&) {}, ID::None, Reason::None, 0},
        {"a heal field at 90 % HP",
         [](Situation& s) {
             // 90 still triggers the heal field and the 91 of the next case does not, which pins
             // the limit between them.
             s.actor.stats.RemainHPRate = 90.0f;
             s.battleInfo.IsExistHealField = true;
         },
         ID::EnterToHealField, Reason::EnterToHealField, 30000},
        {"a heal field at 91 % HP",
         [](Situation& s) {
             s.actor.stats.RemainHPRate = 91.0f;
             s.battleInfo.IsExistHealField = true;
         },
         ID::None, Reason::None, 0},
        {"a heavy hit (26 % of the maximum)",
         [](Situation& s) {
             // At full HP a hit of 26 % triggers the avoid, and one of 25 % in a later case does
             // not.
             s.actor.actorInfo.IsDamaged = true;
             s.actor.actorInfo.LatestDamagedRate = 26;
         },
         ID::AvoidDamageCauser, Reason::DamagedAction, 0},
        {"a light hit at 14 % HP",
         [](Situation& s) {
             // A hit of 5 % would be forgotten at full HP. Here the low HP alone makes it count.
             s.actor.stats.RemainHPRate = 14.0f;
             s.actor.actorInfo.IsDamaged = true;
             s.actor.actorInfo.LatestDamagedRate = 5;
         },
         ID::AvoidDamageCauser, Reason::DamagedAction, 0},
        {"a light hit at full HP is forgotten",
         [](Situation& s) {
             s.actor.actorInfo.IsDamaged = true;
             s.actor.actorInfo.LatestDamagedRate = 25;
         },
         ID::None, Reason::None, 0},
        {"an attack sign touched", sign, ID::AvoidAttackSign, Reason::AvoidAttackSign, 0},
        {"the heal field before the sign",
         [&sign](Situation& s) {
             // Both triggers are set at once, so the answer shows which one comes first. The case
             // of the sign and the targetting works the same way.
             sign(s);
             s.actor.stats.RemainHPRate = 50.0f;
             s.battleInfo.IsExistHealField = true;
         },
         ID::EnterToHealField, Reason::EnterToHealField, 30000},
        {"targetted by an enemy", [](Situation& s) { s.enemyActionPrediction.IsTargetting = true; },
         ID::RunAwayTargetEnemy, Reason::RunAwayTargetEnemy, 0},
        {"the sign before the targetting",
         [&sign](Situation& s) {
             sign(s);
             s.enemyActionPrediction.IsTargetting = true;
         },
         ID::AvoidAttackSign, Reason::AvoidAttackSign, 0},
        {"surrounded by flower enemies",
         [](Situation& s) { s.enemyActionPrediction.IsSurroundedByFlowerEnemies = true; }, ID::FollowPlayer,
         Reason::SurroundedByFlowerEnemies, 5},
        {"surrounded, inside the flowers' circle",
         [](Situation& s) {
             // Being inside the circle cancels the answer to being surrounded, so the partner is
             // not sent to the player.
             s.enemyActionPrediction.IsSurroundedByFlowerEnemies = true;
             s.enemyActionPrediction.IsInFlowerEnemyCircle = true;
         },
         ID::None, Reason::None, 0},
        {"attacked from forward left", attackedFrom(Azimuth::FowradLeft), ID::AvoidBack, Reason::AvoidAttack,
         10000},
        {"attacked from forward right", attackedFrom(Azimuth::FowradRight), ID::AvoidBack,
         Reason::AvoidAttack, 10000},
        {"attacked from left forward", attackedFrom(Azimuth::LeftFowrad), ID::AvoidRight, Reason::AvoidAttack,
         10000},
        {"attacked from left back", attackedFrom(Azimuth::LeftBack), ID::AvoidRight, Reason::AvoidAttack,
         10000},
        {"attacked from right forward", attackedFrom(Azimuth::RightFowrad), ID::AvoidLeft,
         Reason::AvoidAttack, 10000},
        {"attacked from right back", attackedFrom(Azimuth::RightBack), ID::AvoidLeft, Reason::AvoidAttack,
         10000},
        {"attacked from back left", attackedFrom(Azimuth::BackLeft), ID::AvoidFoward, Reason::AvoidAttack,
         10000},
        {"attacked from back right", attackedFrom(Azimuth::BackRight), ID::AvoidFoward, Reason::AvoidAttack,
         10000},
        {"attacked without a direction", attackedFrom(Azimuth::None), ID::None, Reason::None, 0},
        {"a heal item to collect",
         [](Situation& s) {
             // Both the permission and an item nearby are needed. The next case sets the
             // permission alone and gets no answer.
             s.actor.actorInfo.IsPossibleCollectHealItem = true;
             s.battleInfo.MostNearHealItemCount = 1;
         },
         ID::CollectHealItem, Reason::CollectHealItem, 0},
        {"a heal item allowed but none near",
         [](Situation& s) { s.actor.actorInfo.IsPossibleCollectHealItem = true; }, ID::None, Reason::None, 0},
        {"a player waiting for rescue but no player manager",
         [](Situation& s) { s.battleInfo.WaitingForRevivePlayerIds = {3}; }, ID::None, Reason::None, 0},
        {"a partner that cannot move",
         [&sign](Situation& s) {
             // The touched sign would trigger an avoid on its own, so no answer here shows that
             // the movement test holds the layer back.
             sign(s);
             s.actor.actorInfo.CanMove = false;
         },
         ID::None, Reason::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new situation and a new AI, so nothing carries over. The defaults are
        // set before the case's setup, which may then lower the HP or take the movement away.
        Situation situation;
        situation.actor.actorInfo.CanMove = true;
        situation.actor.stats.RemainHPRate = 100.0f;
        c.setup(situation);
        ActorAI_Normal ai(2, situation);
        ai.SetActive(true);
        const ActionSequence* sequence = ai.ThinkReflectionAI();
        if (c.id == ID::None) {
            // The message reads the sequence, but gtest evaluates it only when the comparison
            // fails, and then the pointer is not null.
            EXPECT_EQ(sequence, nullptr) << ActionName(sequence->NextActionID);
            continue;
        }
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->NextActionID, c.id) << ActionName(sequence->NextActionID);
        EXPECT_EQ(sequence->interruptActionID, c.reason);
        EXPECT_TRUE(sequence->IsInterruptAction);
        if (c.parameter != 0) {
            EXPECT_EQ(sequence->ActionParameter1, c.parameter);
        }
        EXPECT_EQ(sequence->RemainingExecutionCount, 1);
    }
}

// The partner's reports: death restarts the script at its first record, the first unhandled
// damage stays recorded (its rate in percent of the maximum HP, 0 below 1 %), and an inactive AI
// hears nothing.
TEST(ActorAIEventTest, DeathRestartsTheScriptAndTheFirstDamageStays) {
    Situation situation;
    situation.actor.stats.MaxHP = 1000;
    ActorAI_Normal ai(2, situation);
    ai.SetActorAIScriptRecord({Record(1, ScriptAction::Wait, 1), Record(2, ScriptAction::Wait, 2)});
    // The AI has not been set active yet. Were this report taken, it would count as the first
    // damage and hide the one reported later.
    ai.NotifyActorEvent(2, ActorEvent::Damaged, engine::Vector3(1, 2, 0), 300);
    EXPECT_FALSE(situation.actor.actorInfo.IsDamaged) << "inactive: the event is ignored";
    ai.SetActive(true);
    EXPECT_EQ(ai.ThinkCogitationAI()->ActionParameter1, 1u);
    EXPECT_EQ(ai.ThinkCogitationAI()->ActionParameter1, 2u);
    // With two rows the third think wraps to the first, so the next would give 2. The 1 after the
    // death can therefore only come from the restart.
    EXPECT_EQ(ai.ThinkCogitationAI()->ActionParameter1, 1u);
    ai.NotifyActorEvent(2, ActorEvent::Dead, std::nullopt, 0);
    EXPECT_EQ(ai.ThinkCogitationAI()->ActionParameter1, 1u) << "the first record after a death";
    ai.NotifyActorEvent(2, ActorEvent::Damaged, engine::Vector3(1, 2, 0), 300);
    // This hit would give 90 % and the position (5, 5). The first one stays: 300 of 1000 is 30 %,
    // with x = 1.
    ai.NotifyActorEvent(2, ActorEvent::Damaged, engine::Vector3(5, 5, 0), 900);
    EXPECT_TRUE(situation.actor.actorInfo.IsDamaged);
    EXPECT_EQ(situation.actor.actorInfo.LatestDamagedRate, 30);
    EXPECT_EQ(situation.actor.actorInfo.LatestDamageCauserPosition->x, 1.0f);
    // Clearing the flag marks the damage as handled, and only then is a new report recorded. 9 of
    // 1000 is 0.9 %, which is cut to 0.
    situation.actor.actorInfo.IsDamaged = false;
    ai.NotifyActorEvent(2, ActorEvent::Damaged, std::nullopt, 9);
    EXPECT_EQ(situation.actor.actorInfo.LatestDamagedRate, 0) << "below 1 %";
}

}  // namespace
