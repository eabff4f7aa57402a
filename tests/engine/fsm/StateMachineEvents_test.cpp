#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FsmTestStates.h"
#include "engine/fsm/StateMachine.h"

using namespace fsmtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kShared = 1;  // A -> B in A's own table, any state -> C
constexpr int kAnyToB = 2;  // any state -> B
constexpr int kUnknown = 99;

void AddTransitions(Machine& machine) {
    machine.AddTransition<StateA, StateB>(kShared);
    machine.AddAnyTransition<StateC>(kShared);
    machine.AddAnyTransition<StateB>(kAnyToB);
}

template <class TStart>
void StartIn(Machine& machine, Flow& flow) {
    machine.SetStartState<TStart>();
    machine.Update();
    flow.log.clear();
}

class StateMachineEventsTest : public ::testing::Test {
  protected:
    StateMachineEventsTest() : machine(flow) { AddTransitions(machine); }

    Flow flow;
    Machine machine;
};

struct PrecedenceCase {
    std::string name;
    void (*start)(Machine&, Flow&);
    int eventId;
    std::vector<std::string> log;
};

}  // namespace

TEST(StateMachinePrecedenceTest, TheCurrentStatesOwnTransitionWinsOverAnAnyStateOne) {
    const PrecedenceCase cases[] = {
        {"A has its own transition", &StartIn<StateA>, kShared, {"A.Update", "A.Exit", "B.Enter"}},
        {"B falls back to any state", &StartIn<StateB>, kShared, {"B.Update", "B.Exit", "C.Enter"}},
        {"C re-enters itself", &StartIn<StateC>, kShared, {"C.Update", "C.Exit", "C.Enter"}},
        {"any state from A", &StartIn<StateA>, kAnyToB, {"A.Update", "A.Exit", "B.Enter"}},
    };
    for (const PrecedenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Flow flow;
        Machine machine(flow);
        AddTransitions(machine);
        c.start(machine, flow);

        EXPECT_TRUE(machine.SendEvent(c.eventId));
        machine.Update();
        EXPECT_EQ(flow.log, c.log);
    }
}

TEST_F(StateMachineEventsTest, RefusedEventsReturnFalseAndLeaveNothingPending) {
    // Before the first update nothing is current.
    machine.SetStartState<StateA>();
    EXPECT_FALSE(machine.SendEvent(kAnyToB));
    EXPECT_FALSE(machine.HasPendingTransition());
    machine.Update();
    flow.log.clear();

    EXPECT_FALSE(machine.SendEvent(kUnknown)) << "no transition";
    EXPECT_FALSE(machine.HasPendingTransition());
    EXPECT_THAT(flow.guardCalls, IsEmpty()) << "guards are asked only about matching events";

    flow.refusedEvents.insert({'A', kAnyToB});
    EXPECT_FALSE(machine.SendEvent(kAnyToB)) << "refused by A's GuardEvent";
    EXPECT_THAT(flow.guardCalls, ElementsAre("A 2"));
    EXPECT_FALSE(machine.HasPendingTransition());

    EXPECT_TRUE(machine.SendEvent(kShared)) << "the guard refuses only event 2";
    machine.Update();
    EXPECT_THAT(flow.log, ElementsAre("A.Update", "A.Exit", "B.Enter"));
}

TEST_F(StateMachineEventsTest, WhileATransitionIsPendingFurtherEventsAreRefusedUnlessRetransitionIsAllowed) {
    StartIn<StateA>(machine, flow);
    EXPECT_FALSE(machine.AllowRetransition());
    EXPECT_TRUE(machine.SendEvent(kShared));
    EXPECT_FALSE(machine.SendEvent(kAnyToB));
    machine.Update();
    EXPECT_TRUE(machine.IsCurrentState<StateB>()) << "the first event stays pending";

    machine.SetAllowRetransition(true);
    EXPECT_TRUE(machine.SendEvent(kShared));  // B -> C (any state)
    EXPECT_TRUE(machine.SendEvent(kAnyToB));  // replaces it: B re-enters
    flow.log.clear();
    machine.Update();
    EXPECT_THAT(flow.log, ElementsAre("B.Update", "B.Exit", "B.Enter"));
}

TEST_F(StateMachineEventsTest, AnEventSentInsideUpdateAfterAnOutsideEventIsRefused) {
    StartIn<StateA>(machine, flow);
    std::vector<bool> results;
    flow.hooks["A.Update"] = [&](Machine& m) { results.push_back(m.SendEvent(kShared)); };
    EXPECT_TRUE(machine.SendEvent(kAnyToB));
    machine.Update();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(machine.IsCurrentState<StateB>());
}

TEST_F(StateMachineEventsTest, SendEventAndPopStateThrowWhileAStateExits) {
    StartIn<StateA>(machine, flow);
    machine.PushState();
    std::vector<std::string> refused;
    flow.hooks["A.Exit"] = [&](Machine& m) {
        try {
            m.SendEvent(kAnyToB);
        } catch (const std::logic_error&) {
            refused.push_back("SendEvent");
        }
        try {
            m.PopState();
        } catch (const std::logic_error&) {
            refused.push_back("PopState");
        }
    };
    machine.SendEvent(kShared);
    machine.Update();
    EXPECT_THAT(refused, ElementsAre("SendEvent", "PopState"));
    EXPECT_THAT(flow.log, ElementsAre("A.Update", "A.Exit", "B.Enter"));
    EXPECT_TRUE(machine.IsCurrentState<StateB>());
    EXPECT_EQ(machine.StackCount(), 1);

    // Uncaught, the refusal reaches the caller of Update.
    flow.hooks["B.Exit"] = [](Machine& m) { m.SendEvent(kShared); };
    machine.SendEvent(kAnyToB);
    EXPECT_THROW(machine.Update(), std::logic_error);
}

namespace {

enum class Signal { Open = 7, Close = 8 };

class Door;
using DoorMachine = engine::StateMachine<Door, Signal>;

class Door {
  public:
    Door() : machine(*this) {}
    std::vector<std::string> log;
    bool locked = false;
    DoorMachine machine;
};

struct Closed : DoorMachine::State {
    void Enter() override { Context().log.push_back("Closed"); }
    bool GuardEvent(Signal signal) override { return signal == Signal::Open && Context().locked; }
};
struct Opened : DoorMachine::State {
    void Enter() override { Context().log.push_back("Opened"); }
};

}  // namespace

TEST(StateMachineEventIdsTest, EnumIdsWorkWithIntegerAndTypedMachines) {
    Flow flow;
    Machine machine(flow);
    machine.AddAnyTransition<StateB>(Signal::Open);
    machine.AddTransition<StateB, StateC>(Signal::Close);
    machine.SetStartState<StateA>();
    machine.Update();
    EXPECT_TRUE(machine.SendEvent(Signal::Open));
    machine.Update();
    EXPECT_TRUE(machine.SendEvent(8));
    machine.Update();
    EXPECT_TRUE(machine.IsCurrentState<StateC>());

    Door door;
    door.machine.AddTransition<Closed, Opened>(Signal::Open);
    door.machine.AddTransition<Opened, Closed>(Signal::Close);
    door.machine.SetStartState<Closed>();
    door.machine.Update();
    door.locked = true;
    EXPECT_FALSE(door.machine.SendEvent(Signal::Open));
    door.locked = false;
    EXPECT_TRUE(door.machine.SendEvent(Signal::Open));
    door.machine.Update();
    EXPECT_FALSE(door.machine.SendEvent(Signal::Open)) << "Opened has no Open transition";
    EXPECT_TRUE(door.machine.SendEvent(Signal::Close));
    door.machine.Update();
    EXPECT_THAT(door.log, ElementsAre("Closed", "Opened", "Closed"));
    EXPECT_EQ(door.machine.CurrentStateTypeName(), "(anonymous namespace)::Closed");
}
