/*
 * Checks how IdleWait::Until passes a deadline to the registered waiters in the order they were
 * added. The first gets the deadline itself; once a waiter has come back early, the next gets one
 * that has already passed. The waiters are shared by all tests rather than held in an object, so
 * the fixture removes what each test added.
 */
#include "engine/task/IdleWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"

using namespace engine;

namespace {

using Clock = IdleWait::Clock;

// Removes the waiters a test added.
class IdleWaitTest : public testing::Test {
  protected:
    // The id is stored at once, so TearDown removes the waiter even when an ASSERT ends the test
    // early.
    CallbackId Add(IdleWait::Waiter waiter) { return ids_.emplace_back(IdleWait::Add(std::move(waiter))); }
    // A test may have removed a waiter itself, as the last one does, so Remove has to accept an id
    // that is already gone.
    void TearDown() override {
        for (CallbackId id : ids_)
            IdleWait::Remove(id);
        EXPECT_FALSE(IdleWait::HasWaiters());
    }
    std::vector<CallbackId> ids_;
};

// Far enough ahead to be told apart from a deadline of about now; the waiters return at once, so
// no test waits for it.
const Clock::time_point kFar = Clock::now() + std::chrono::hours(1);

}  // namespace

TEST_F(IdleWaitTest, AWaiterBackEarlyLeavesTheOthersOnlyALook) {
    std::vector<std::pair<std::string, Clock::time_point>> calls;
    Add([&](Clock::time_point deadline) { calls.emplace_back("first", deadline); });
    Add([&](Clock::time_point deadline) { calls.emplace_back("second", deadline); });
    const Clock::time_point before = Clock::now();
    IdleWait::Until(kFar);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "first");
    EXPECT_EQ(calls[0].second, kFar);
    EXPECT_EQ(calls[1].first, "second");
    // The first came back with work: the second gets a deadline already passed.
    EXPECT_GE(calls[1].second, before);
    EXPECT_LE(calls[1].second, Clock::now());
}

TEST_F(IdleWaitTest, APassedDeadlineOrNoWaiterCallsNothing) {
    int calls = 0;
    IdleWait::Until(kFar);  // no waiter: returns
    Add([&](Clock::time_point) { ++calls; });
    IdleWait::Until(Clock::now() - std::chrono::milliseconds(1));
    EXPECT_EQ(calls, 0);
    IdleWait::Until(kFar);
    EXPECT_EQ(calls, 1);
}

TEST_F(IdleWaitTest, AWaiterRemovedByAnEarlierOneIsNotCalledAndAThrowLeavesTheRest) {
    std::vector<std::string> calls;
    CallbackId second = 0;
    Add([&](Clock::time_point) {
        calls.push_back("first");
        IdleWait::Remove(second);
        // Each Until adds one more such waiter, which is first called by the next Until. The
        // second call therefore records "added" once, although two are registered by its end.
        Add([&](Clock::time_point) { calls.push_back("added"); });
        throw std::runtime_error("waiter fault");
    });
    second = Add([&](Clock::time_point) { calls.push_back("second"); });
    Add([&](Clock::time_point) { calls.push_back("third"); });
    testsupport::LogCapture log({"waiter fault"});
    IdleWait::Until(kFar);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    IdleWait::Until(kFar);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
    // The first waiter throws in both calls, and each exception is logged without stopping the
    // waiters after it.
    EXPECT_EQ(log.OfType(engine::LogType::Exception).size(), 2u);
}
