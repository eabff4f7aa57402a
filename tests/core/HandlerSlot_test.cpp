/*
 * Exercises a list of callbacks that are added, removed by id, called in order and replaced as a
 * whole. The callbacks write labelled entries into a local list, so one comparison at the end
 * shows who ran, in what order and with which argument.
 */
#include "core/HandlerSlot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Slot = HandlerSlot<int>;

TEST(HandlerSlotTest, CallbacksRunInTheOrderAddedAndLeaveByTheirId) {
    Slot slot;
    std::vector<std::string> calls;
    EXPECT_FALSE(slot);
    Slot::HandlerId a = slot.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Slot::HandlerId b = slot.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    slot.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    EXPECT_NE(a, b);
    slot.Invoke(1);
    EXPECT_TRUE(slot.Remove(b));
    EXPECT_FALSE(slot.Remove(b)) << "an id is removed once";
    slot.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(slot.Add(Slot::Handler{}), 0u) << "an empty callback is not added";
    EXPECT_EQ(slot.Count(), 2u);
}

TEST(HandlerSlotTest, ANotificationCallsTheListAsItStoodWhenItBegan) {
    Slot slot;
    std::vector<std::string> calls;
    // Declared ahead of its value because the first callback captures it by reference; the id is
    // filled in before the first Invoke.
    Slot::HandlerId second = 0;
    slot.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            // During Invoke(1) the removed callback still runs and the new one does not. Both
            // changes show in Invoke(2), which gives first2 and late2.
            slot.Remove(second);
            slot.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
        }
    });
    second = slot.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
    slot.Invoke(1);
    slot.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
}

TEST(HandlerSlotTest, ReadingGivesTheListAndAssigningReplacesIt) {
    Slot slot;
    std::vector<std::string> calls;
    Slot::HandlerId old = slot.Add([&](int) { calls.push_back("old"); });
    Slot::HandlerList saved = slot.Handlers();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, old);

    // Assigning bare callables drops the earlier subscribers, so their ids no longer match
    // anything.
    slot = {[&](int) { calls.push_back("new1"); }, [&](int) { calls.push_back("new2"); }};
    slot.Invoke(0);
    EXPECT_FALSE(slot.Remove(old)) << "the earlier subscriber is gone";

    Slot other;
    other.Add([&](int) { calls.push_back("other"); });
    // The saved list carries each callback with its id, which is why Remove(old) works again after
    // it had failed.
    slot = saved;
    slot.Invoke(0);
    EXPECT_TRUE(slot.Remove(old)) << "a list assigned back keeps its ids";
    EXPECT_FALSE(slot);
    other.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"new1", "new2", "old", "other"}));
}

TEST(HandlerSlotTest, AThrowingCallbackStopsTheNotificationAndReachesTheCaller) {
    Slot slot;
    int after = 0;
    slot.Add([](int) { throw std::runtime_error("boom"); });
    slot.Add([&](int) { ++after; });
    // The exception leaves Invoke at once, so the callbacks later in the list are skipped.
    EXPECT_THROW(slot.Invoke(0), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
