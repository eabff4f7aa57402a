/*
 * Drives a state machine whose states A, B and C log the calls they get, and compares that log
 * with the exact order of Enter, Update and Exit expected. The fixture binds one Flow to one
 * machine; tests request changes with SendEvent, PushState or PopState and then call Update. Those
 * requests only leave a transition pending, and the exits and enters happen inside Update. Hooks
 * stored in the Flow let a test run code, or throw, from within a named state call.
 */
#include "engine/fsm/StateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FsmTestStates.h"

using namespace fsmtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kToA = 1;
constexpr int kToB = 2;
constexpr int kToC = 3;

class StateMachineTest : public ::testing::Test {
  protected:
    // Constructions() keeps its counts outside the fixture, so it is cleared before the
    // transitions are registered. Registering them builds the states, and a later test expects a
    // count of exactly one for each.
    StateMachineTest() : machine(flow) {
        Constructions().clear();
        machine.AddAnyTransition<StateA>(kToA);
        machine.AddAnyTransition<StateB>(kToB);
        machine.AddAnyTransition<StateC>(kToC);
        machine.SetStartState<StateA>();
    }

    // Log entries since the last call.
    std::vector<std::string> TakeLog() {
        // Swapping with an empty vector also empties flow.log, so the next call returns only newer
        // entries.
        std::vector<std::string> taken;
        taken.swap(flow.log);
        return taken;
    }

    void On(const std::string& call, std::function<void(Machine&)> hook) {
        // The key is the same text the state logs, such as "A.Enter". Setting a hook for the same
        // call again replaces the earlier one.
        flow.hooks[call] = std::move(hook);
    }

    // Declared before machine because the machine is constructed from it. Members are destroyed in
    // reverse order, so the Flow also outlives the machine.
    Flow flow;
    Machine machine;
};

}  // namespace

TEST_F(StateMachineTest, FirstUpdateEntersTheStartStateWithoutRunningItsUpdate) {
    // Setting a start state does not make it current. Until the first Update there is no current
    // state and its name is empty.
    EXPECT_FALSE(machine.Running());
    EXPECT_FALSE(machine.IsCurrentState<StateA>());
    EXPECT_EQ(machine.CurrentStateTypeName(), "");

    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Enter"));
    EXPECT_TRUE(machine.Running());
    EXPECT_TRUE(machine.IsCurrentState<StateA>());
    EXPECT_EQ(machine.CurrentStateTypeName(), "fsmtest::StateA");

    machine.Update();
    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "A.Update"));
}

TEST_F(StateMachineTest, AnEventSentByTheStartStatesEnterIsPerformedInTheFirstUpdate) {
    // One Update performs the whole chain: entering A requests B, entering B requests C, and C
    // requests nothing. That gives five log entries without a single Update entry, and no
    // transition is left pending.
    On("A.Enter", [](Machine& m) { EXPECT_TRUE(m.SendEvent(kToB)); });
    On("B.Enter", [](Machine& m) { EXPECT_TRUE(m.SendEvent(kToC)); });
    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Enter", "A.Exit", "B.Enter", "B.Exit", "C.Enter"));
    EXPECT_TRUE(machine.IsCurrentState<StateC>());
    EXPECT_FALSE(machine.HasPendingTransition());
}

TEST_F(StateMachineTest,
       AnEventSentInsideUpdateSwitchesAtTheEndOfThatUpdateWithoutRunningTheNewStatesUpdate) {
    machine.Update();
    On("A.Update", [](Machine& m) { EXPECT_TRUE(m.SendEvent(kToB)); });
    // Drops the "A.Enter" of the first Update, so the next comparison covers one Update only.
    TakeLog();

    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "A.Exit", "B.Enter"));
    EXPECT_TRUE(machine.IsCurrentState<StateB>());

    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("B.Update"));
}

TEST_F(StateMachineTest, AnEventSentBetweenUpdatesSwitchesAfterTheCurrentStatesNextUpdate) {
    machine.Update();
    TakeLog();

    // Sending the event records the transition but calls no state. A therefore still gets its own
    // Update before it is left.
    EXPECT_TRUE(machine.SendEvent(kToB));
    EXPECT_TRUE(machine.HasPendingTransition());
    EXPECT_TRUE(machine.IsCurrentState<StateA>());
    EXPECT_THAT(flow.log, IsEmpty());

    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "A.Exit", "B.Enter"));
    EXPECT_FALSE(machine.HasPendingTransition());
}

TEST_F(StateMachineTest, ASelfEventReentersTheSameStateObject) {
    const StateA* entered = nullptr;
    int enters = 0;
    On("A.Enter", [&](Machine& m) {
        ++enters;
        EXPECT_TRUE(m.IsCurrentState<StateA>());
        // GetOrCreate returns the existing object here, so its address shows whether the second
        // entry used the same instance.
        entered = &m.GetOrCreate<StateA>();
    });
    machine.Update();
    const StateA* first = entered;

    EXPECT_TRUE(machine.SendEvent(kToA));
    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Enter", "A.Update", "A.Exit", "A.Enter"));
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(entered, first);
}

TEST_F(StateMachineTest, EachStateTypeIsCreatedOnceAndReusedAcrossEntries) {
    // Event 10 is bound separately for A and for B, so sending it repeatedly toggles between them.
    // The start plus four rounds gives the entries A, B, A, B, A.
    machine.AddTransition<StateA, StateB>(10);
    machine.AddTransition<StateB, StateA>(10);
    // The counts are already one before any Update, and naming A and B in further transitions has
    // not built them again.
    EXPECT_EQ(Constructions(), (std::map<char, int>{{'A', 1}, {'B', 1}, {'C', 1}}));

    std::vector<const void*> instances;
    On("A.Enter", [&](Machine& m) { instances.push_back(&m.GetOrCreate<StateA>()); });
    On("B.Enter", [&](Machine& m) { instances.push_back(&m.GetOrCreate<StateB>()); });
    machine.Update();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(machine.SendEvent(10));
        machine.Update();
    }
    EXPECT_THAT(instances, ElementsAre(instances[0], instances[1], instances[0], instances[1], instances[0]));
    EXPECT_NE(instances[0], instances[1]);
    EXPECT_EQ(Constructions(), (std::map<char, int>{{'A', 1}, {'B', 1}, {'C', 1}}));
}

TEST_F(StateMachineTest, StatesSeeTheBoundContextAndTheirMachine) {
    On("A.Enter", [&](Machine& m) {
        StateA& a = m.GetOrCreate<StateA>();
        EXPECT_EQ(&a.Context(), &flow);
        EXPECT_EQ(&a.StateMachine(), &machine);
        EXPECT_EQ(&m.Context(), &flow);
    });
    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Enter"));

    // The machine can be bound by pointer as well as by reference. The cast below gives the null
    // the type Flow*, so that the pointer constructor is the one that refuses it.
    Machine byPointer(&flow);
    EXPECT_EQ(&byPointer.Context(), &flow);
    EXPECT_THROW(Machine(static_cast<Flow*>(nullptr)), std::invalid_argument);
}

TEST_F(StateMachineTest, PopStateReturnsToThePushedState) {
    machine.Update();
    // PushState remembers A without leaving it; the move to B is a separate event.
    EXPECT_TRUE(machine.PushState());
    EXPECT_EQ(machine.StackCount(), 1);
    machine.SendEvent(kToB);
    machine.Update();
    TakeLog();

    // The entry leaves the stack at once, so the count drops to 0 here, but A becomes current only
    // in the next Update, after B has had its Update and Exit.
    EXPECT_TRUE(machine.PopState());
    EXPECT_EQ(machine.StackCount(), 0);
    machine.Update();
    EXPECT_THAT(TakeLog(), ElementsAre("B.Update", "B.Exit", "A.Enter"));
    EXPECT_TRUE(machine.IsCurrentState<StateA>());

    EXPECT_FALSE(machine.PopState()) << "the stack is empty";
}

TEST_F(StateMachineTest, GuardPopRefusesAndKeepsTheStack) {
    machine.Update();
    machine.PushState();
    machine.SendEvent(kToB);
    machine.Update();
    // B is the current state, and it is the current state that may veto a pop. The veto leaves the
    // entry on the stack and nothing pending, so the same pop works once the veto is lifted.
    flow.refusesPop.insert('B');

    EXPECT_FALSE(machine.PopState());
    EXPECT_EQ(machine.StackCount(), 1);
    EXPECT_FALSE(machine.HasPendingTransition());

    flow.refusesPop.clear();
    EXPECT_TRUE(machine.PopState());
    machine.Update();
    EXPECT_TRUE(machine.IsCurrentState<StateA>());
}

TEST_F(StateMachineTest, StackOperationsBeforeTheMachineRunsAreRefused) {
    // There is no current state to remember before the first Update, so the stack stays empty.
    EXPECT_FALSE(machine.PushState());
    EXPECT_FALSE(machine.PopState());
    EXPECT_EQ(machine.StackCount(), 0);
    machine.Update();
    // Pushing the same state twice stores two entries; duplicates are not merged.
    machine.PushState();
    machine.PushState();
    EXPECT_EQ(machine.StackCount(), 2);
    machine.ClearStack();
    EXPECT_EQ(machine.StackCount(), 0);
}

namespace {

// One row of the exception test: which call throws, whether the exception is handled, and what the
// log and current state must be afterwards.
struct ThrowCase {
    std::string call;  // which call of state A or B throws
    bool handled;
    std::vector<std::string> log;  // log of the update in which it throws
    // Letter of the current state after the throwing update, 'A' or 'B'.
    char currentAfter;
};

}  // namespace

// A handled exception lets the switch go on, so all three handled cases end in B. Unhandled, the
// result depends on how far the switch got: a throw in A.Update or A.Exit leaves A current, while
// a throw in B.Enter leaves B current, because B becomes current before its Enter is called. The
// pending transition is dropped either way.
TEST_F(StateMachineTest, ExceptionsGoToTheStatesErrorAndPropagateWhenUnhandled) {
    // Each case: A is current, B is pending or being entered, and one call throws.
    const ThrowCase cases[] = {
        {"A.Update", false, {"A.Update"}, 'A'},
        {"A.Update", true, {"A.Update", "A.Exit", "B.Enter"}, 'B'},
        {"A.Exit", false, {"A.Update", "A.Exit"}, 'A'},
        {"A.Exit", true, {"A.Update", "A.Exit", "B.Enter"}, 'B'},
        {"B.Enter", false, {"A.Update", "A.Exit", "B.Enter"}, 'B'},
        {"B.Enter", true, {"A.Update", "A.Exit", "B.Enter"}, 'B'},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.call + (c.handled ? " handled" : " unhandled"));
        // Each case gets its own Flow and machine, so hooks, recorded errors and the current state
        // do not carry over.
        Flow caseFlow;
        Machine m(caseFlow);
        m.AddAnyTransition<StateB>(kToB);
        m.SetStartState<StateA>();
        m.Update();
        caseFlow.log.clear();
        // The first letter names the throwing state: "B.Enter" gives 'B', which selects the state
        // that handles errors and the expected error text "B: boom".
        const char thrower = c.call[0];
        if (c.handled) caseFlow.handlesErrors.insert(thrower);
        caseFlow.hooks[c.call] = [](Machine&) { throw std::runtime_error("boom"); };
        ASSERT_TRUE(m.SendEvent(kToB));

        if (c.handled) {
            EXPECT_NO_THROW(m.Update());
        } else {
            EXPECT_THROW(m.Update(), std::runtime_error);
        }
        EXPECT_EQ(caseFlow.log, c.log);
        // The error reaches the throwing state exactly once, whether or not that state handles it.
        EXPECT_THAT(caseFlow.errors, ElementsAre(std::string(1, thrower) + ": boom"));
        EXPECT_EQ(m.IsCurrentState<StateA>(), c.currentAfter == 'A');
        EXPECT_EQ(m.IsCurrentState<StateB>(), c.currentAfter == 'B');
        EXPECT_FALSE(m.HasPendingTransition());
        EXPECT_FALSE(m.Updating());

        // The machine keeps working afterwards.
        caseFlow.hooks.clear();
        caseFlow.log.clear();
        m.Update();
        // A single entry means a plain Update of the current state. A leftover transition would
        // add Exit and Enter entries.
        EXPECT_EQ(caseFlow.log.size(), 1u);
    }
}

TEST_F(StateMachineTest, MisuseIsReportedWithLogicErrors) {
    Flow otherFlow;
    Machine withoutStart(otherFlow);
    withoutStart.AddAnyTransition<StateA>(kToA);
    EXPECT_THROW(withoutStart.Update(), std::logic_error);
    EXPECT_FALSE(withoutStart.Running());

    // An event can have one target among the any-state transitions and one more for each source
    // state. The A to C transition below is accepted although kToA is already taken for any state;
    // a second target from A is not.
    EXPECT_THROW(machine.AddAnyTransition<StateC>(kToA), std::invalid_argument) << "event already taken";
    machine.AddTransition<StateA, StateC>(kToA);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((machine.AddTransition<StateA, StateB>(kToA)), std::invalid_argument);

    bool threw = false;
    On("A.Update", [&](Machine& m) {
        // Caught inside the hook, so the exception is not handled as a failure of state A.
        try {
            m.Update();
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    // The first Update only enters A; the hook on "A.Update" runs in the second.
    machine.Update();
    machine.Update();
    EXPECT_TRUE(threw) << "Update from inside a state";
    EXPECT_THROW(machine.SetStartState<StateB>(), std::logic_error) << "already running";
}
