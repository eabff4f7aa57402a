/*
 * Checks a list of callbacks that run in the order added and are removed by the id that Add
 * returned. The tests record which callbacks ran, change the list, invoke it again and compare.
 * Several make the change from inside a running callback, by adding, removing, assigning or
 * destroying the list, to pin what the current notification still calls and what waits for the
 * next. Others cover reading the list and assigning it back, failing callbacks, and the release of
 * what a removed callback captured.
 */
#include "engine/task/CallbackList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"

using namespace engine;

namespace {

using Slot = CallbackList<int>;

TEST(CallbackListTest, CallbacksRunInTheOrderAddedAndLeaveByTheirId) {
    Slot slot;
    std::vector<std::string> calls;
    // A list without callbacks converts to false.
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
    // 0 is returned in place of an id, and the count stays at the two callbacks left, a and c.
    EXPECT_EQ(slot.Add(Slot::Handler{}), 0u) << "an empty callback is not added";
    EXPECT_EQ(slot.Count(), 2u);
}

TEST(CallbackListTest, DuringANotificationAnAddedCallbackWaitsForTheNextOneAndARemovedOneIsNotCalled) {
    struct Case {
        const char* name;
        bool viaInvokeOrThrow;
    };
    // Both ways of notifying must treat changes to the list alike, so the same steps run through
    // each.
    for (Case c : {Case{"Invoke", false}, Case{"InvokeOrThrow", true}}) {
        SCOPED_TRACE(c.name);
        Slot slot;
        std::vector<std::string> calls;
        // Captured by reference, because the first callback is added before the id of the second
        // is known.
        Slot::HandlerId second = 0;
        slot.Add([&](int v) {
            calls.push_back("first" + std::to_string(v));
            // Only value 1 changes the list: second is removed before its turn and late is
            // appended but not yet called. Without the condition the second notification would
            // append another late.
            if (v == 1) {
                slot.Remove(second);
                slot.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
            }
        });
        second = slot.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
        for (int v : {1, 2}) {
            if (c.viaInvokeOrThrow)
                slot.InvokeOrThrow(v);
            else
                slot.Invoke(v);
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "late2"}));
    }
}

TEST(CallbackListTest, ACallbackMayClearReassignOrFreeTheListItRunsIn) {
    std::vector<std::string> calls;
    auto slot = std::make_unique<CallbackList<>>();
    // The assignment replaces the list while one of its callbacks is still executing. The second
    // callback is gone before its turn, and the assigned one is first heard in the next Invoke.
    slot->Add([&] {
        calls.push_back("clears");
        *slot = {[&] { calls.push_back("assigned"); }};
    });
    slot->Add([&] { calls.push_back("dropped by the assignment"); });
    slot->Invoke();
    slot->Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"clears", "assigned"}));

    // Added behind the assigned callback, so it runs last and destroys the list that is calling
    // it. Invoke may therefore not count on the list being alive once a callback has returned.
    slot->Add([&] {
        calls.push_back("frees");
        slot.reset();
    });
    slot->Invoke();
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(calls.back(), "frees");
}

TEST(CallbackListTest, ReadingGivesTheListAndAssigningReplacesIt) {
    Slot slot;
    std::vector<std::string> calls;
    Slot::HandlerId old = slot.Add([&](int) { calls.push_back("old"); });
    // A copy of the entries, each with its id and handler, which outlasts the assignment that
    // follows.
    Slot::HandlerList saved = slot.Handlers();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, old);

    // The new callbacks get ids of their own, so the old id finds nothing to remove.
    slot = {[&](int) { calls.push_back("new1"); }, [&](int) { calls.push_back("new2"); }};
    slot.Invoke(0);
    EXPECT_FALSE(slot.Remove(old)) << "the earlier subscriber is gone";

    Slot other;
    other.Add([&](int) { calls.push_back("other"); });
    // Replaces new1 and new2 with the saved entry; removing it by the old id then leaves the list
    // empty.
    slot = saved;
    slot.Invoke(0);
    EXPECT_TRUE(slot.Remove(old)) << "a list assigned back keeps its ids";
    EXPECT_FALSE(slot);
    // Assignments to slot leave another list of the same type untouched.
    other.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"new1", "new2", "old", "other"}));
}

TEST(CallbackListTest, InvokeLogsEachFailureAndRunsTheRestInvokeOrThrowStopsAtTheFirst) {
    Slot slot;
    int after = 0;
    slot.Add([](int) { throw std::runtime_error("first boom"); });
    slot.Add([](int) { throw std::logic_error("second boom"); });
    slot.Add([&](int) { ++after; });
    {
        // Held only around Invoke, which logs the exceptions itself; InvokeOrThrow further down
        // hands the first one to its caller instead.
        testsupport::LogCapture log({"first boom", "second boom"});
        slot.Invoke(0);
        EXPECT_EQ(log.OfType(LogType::Exception).size(), 2u);
        // The log entry names the exception's type as well as its message.
        EXPECT_TRUE(log.Contains(LogType::Exception, "runtime_error"));
    }
    EXPECT_EQ(after, 1) << "the callbacks after the failing ones ran";

    // A failed notification does not alter the list: all three callbacks are still there, though
    // the third was not reached.
    EXPECT_THROW(slot.InvokeOrThrow(0), std::runtime_error);
    EXPECT_EQ(after, 1) << "the notification stopped at the first failure";
    EXPECT_EQ(slot.Count(), 3u);
}

TEST(CallbackListTest, RemovalsInAnyOrderLeaveTheOthersInTheOrderAdded) {
    // Five callbacks a..e are added; `removed` are taken out in that order (before or during a
    // notification, by the callback called first); `calls` are what the next notifications see.
    struct Case {
        const char* name;
        std::string removed;
        bool duringNotification;
        std::string firstCalls;
        std::string secondCalls;
    };
    const Case cases[] = {
        {"the first", "a", false, "bcde", "bcde"},
        {"the last", "e", false, "abcd", "abcd"},
        {"a middle one", "c", false, "abde", "abde"},
        {"backwards", "edcba", false, "", ""},
        {"every other one", "dbe", false, "ac", "ac"},
        {"the caller itself during a notification", "a", true, "abcde", "bcde"},
        {"later ones during a notification", "ad", true, "abce", "bce"},
        {"every one during a notification", "edcba", true, "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot slot;
        std::string calls;
        std::map<char, Slot::HandlerId> ids;
        // Each removal has to succeed on a list that may already have lost entries before or after
        // the one sought.
        const auto removeAll = [&] {
            for (char name : c.removed)
                EXPECT_TRUE(slot.Remove(ids[name]));
        };
        for (char name : std::string("abcde"))
            ids[name] = slot.Add([&, name](int round) {
                calls += name;
                // Only a removes, and only in round 1, when it has been called itself but b to e
                // have not. With "ad", a stays in the record and d is skipped, giving "abce";
                // round 2 then gives "bce".
                if (name == 'a' && round == 1 && c.duringNotification) removeAll();
            });
        if (!c.duringNotification) removeAll();
        slot.Invoke(1);
        EXPECT_EQ(calls, c.firstCalls);
        calls.clear();
        slot.Invoke(2);
        EXPECT_EQ(calls, c.secondCalls);
        // For "dbe" this is 5 - 3 = 2, the callbacks a and c.
        EXPECT_EQ(slot.Count(), 5 - c.removed.size());
        for (char name : c.removed)
            EXPECT_FALSE(slot.Remove(ids[name])) << name << " was removed once already";
        calls.clear();
        // A new callback may not take a vacated place ahead of the survivors: after "dbe" the
        // third round must give "acz".
        slot.Add([&](int) { calls += 'z'; });
        slot.Invoke(3);
        EXPECT_EQ(calls, c.secondCalls + "z") << "a callback added after the removals comes last";
    }
}

TEST(CallbackListTest, AnIdAssignedTwiceIsRemovedOneCallbackAtATimeFirstAddedFirst) {
    Slot slot;
    std::string calls;
    const Slot::HandlerId id = slot.Add([&](int) { calls += 'a'; });
    slot.Add([&](int) { calls += 'b'; });
    Slot::HandlerList twice = slot.Handlers();
    // Appends a copy of the first entry under the same id, then gives it its own handler, so the
    // list reads a, b, c with one id for a and c. The first Remove takes a and leaves "bc", the
    // second takes c and leaves "b", and the third finds nothing.
    twice.push_back(twice[0]);
    twice.back().handler = [&](int) { calls += 'c'; };
    slot = twice;
    EXPECT_TRUE(slot.Remove(id));
    slot.Invoke(0);
    EXPECT_EQ(calls, "bc");
    EXPECT_TRUE(slot.Remove(id));
    EXPECT_FALSE(slot.Remove(id));
    calls.clear();
    slot.Invoke(0);
    EXPECT_EQ(calls, "b");
}

TEST(CallbackListTest, ARemovedCallbackLetsGoOfWhatItHoldsAndItsEntryServesTheNextOnesInOrder) {
    Slot slot;
    std::string calls;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    Slot::HandlerId holder = slot.Add([held, &calls](int) { calls += 'h'; });
    // The copy captured by the callback is now the only owner, so watch expires exactly when the
    // list lets that callback go.
    held.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(slot.Remove(holder));
    EXPECT_TRUE(watch.expired()) << "the callback goes with its removal";

    // Removed during a notification: gone once the walk has ended.
    held = std::make_shared<int>(1);
    const std::weak_ptr<int> duringWatch = held;
    Slot::HandlerId during = 0;
    // The callback removes itself while its body is running, so its captures are looked at only
    // after Invoke has returned. during is captured by reference, as its value comes from this
    // very Add.
    during = slot.Add([held, &slot, &during](int) { slot.Remove(during); });
    held.reset();
    slot.Invoke(0);
    EXPECT_TRUE(duringWatch.expired());

    // Observers that come and go: the list keeps the order of the additions and each id.
    std::vector<Slot::HandlerId> ids;
    // Every round ends with an empty list, so the next one adds to a list that has just lost three
    // entries. The middle one goes first, then the outer two, which leaves a gap between live
    // entries for one notification.
    for (int round = 0; round < 3; ++round) {
        ids.clear();
        for (char name : std::string("xyz"))
            ids.push_back(slot.Add([&calls, name](int) { calls += name; }));
        calls.clear();
        slot.Invoke(0);
        EXPECT_EQ(calls, "xyz");
        EXPECT_TRUE(slot.Remove(ids[1]));
        calls.clear();
        slot.Invoke(0);
        EXPECT_EQ(calls, "xz");
        EXPECT_TRUE(slot.Remove(ids[0]));
        EXPECT_TRUE(slot.Remove(ids[2]));
        EXPECT_FALSE(slot.Remove(ids[0]));
    }
    EXPECT_EQ(slot.Count(), 0u);
}

}  // namespace
