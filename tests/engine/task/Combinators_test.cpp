/*
 * Steps combined tasks through the scheduler one Update pass at a time and checks in which pass
 * WhenAll and WhenAny complete and what they hand over. Small coroutines wait a given number of
 * frames and then return, throw or react to a token, so each test sets the order in which its
 * tasks end. WhenAll is checked for the order of its results and for failures, WhenAny for the
 * winner's index, the cancelling of the losers and the passing on of the winner's exception.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SchedulerFixture.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"

using namespace engine;
using tasktest::SchedulerTest;

namespace {
// A wait of n frames ends in the nth Update pass after the call; the tests count passes on that
// basis.
Task<int> ValueAfter(int frames, int value, CancellationToken token = {}) {
    co_await DelayFrame(frames, PlayerLoopTiming::Update, token);
    co_return value;
}
// The exception is kept in the Task and comes out again through GetResult, not from the call.
Task<void> FailAfter(int frames) {
    co_await DelayFrame(frames);
    throw std::runtime_error("failed");
}
}  // namespace

TEST_F(SchedulerTest, WhenAllCompletesWithTheLastTaskAndKeepsResultOrder) {
    std::vector<Task<int>> tasks;
    // The tasks end in the order 10, 20, 30, but the results keep the order of the list: 30, 10,
    // 20.
    tasks.push_back(ValueAfter(3, 30));
    tasks.push_back(ValueAfter(1, 10));
    tasks.push_back(ValueAfter(2, 20));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    Pass(PlayerLoopTiming::Update);
    Pass(PlayerLoopTiming::Update);
    EXPECT_FALSE(all.IsCompleted());
    Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{30, 10, 20}));

    // With nothing to wait for, the result is complete at once, without a pass.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompleted());

    // A list in pooled blocks, waited on round after round.
    auto after = [](int frames) -> Task<void> { co_await DelayFrame(frames); };
    for (int round = 0; round < 2; ++round) {
        TaskList voids;
        // The longer wait comes first in the list, so completion has to follow the task that ends
        // last, not the one listed last.
        voids.push_back(after(2));
        voids.push_back(after(1));
        Task<void> both = WhenAll(std::move(voids));
        Pass(PlayerLoopTiming::Update);
        EXPECT_FALSE(both.IsCompleted()) << round;
        Pass(PlayerLoopTiming::Update);
        EXPECT_TRUE(both.IsCompleted()) << round;
    }
}

TEST_F(SchedulerTest, WhenAllFailsAtTheFirstFailure) {
    // Still waiting when the test ends, so only the failure in pass 2 can have completed the
    // combined task.
    auto never = []() -> Task<void> { co_await DelayFrame(1000); };
    Task<void> all = WhenAll(FailAfter(2), never());
    Pass(PlayerLoopTiming::Update);
    EXPECT_FALSE(all.IsCompleted());
    Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_THROW(all.GetResult(), std::runtime_error);
}

TEST_F(SchedulerTest, WhenAllGivesTheFirstFailureToItsAwaiterAndLogsTheLaterOnes) {
    auto failAfter = [](int frames, const char* what) -> Task<void> {
        co_await DelayFrame(frames);
        throw std::runtime_error(what);
    };
    auto cancelled = []() -> Task<void> {
        co_await DelayFrame(3);
        throw OperationCanceledException();
    };
    testsupport::LogCapture log({"second failure", "third failure"});
    // Pass 1 completes the combined task with the first failure. Pass 2 brings two more failures
    // that can no longer reach the awaiter and are logged instead, and pass 3 a cancellation that
    // is not. Four passes cover the longest wait with one to spare.
    Task<void> all = WhenAll(failAfter(1, "first failure"), failAfter(2, "second failure"),
                             failAfter(2, "third failure"), cancelled());
    for (int i = 0; i < 4; ++i)
        Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(all.IsCompleted());
    try {
        all.GetResult();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first failure");
    }
    EXPECT_EQ(log.OfType(LogType::Exception).size(), 2u) << "a later cancellation is quiet";
    EXPECT_TRUE(log.Contains(LogType::Exception, "second failure"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "third failure"));
}

TEST_F(SchedulerTest, WhenAnyGivesTheWinnerAndCancelsTheLosers) {
    struct Case {
        const char* name;
        int framesA, framesB;
        size_t winner;
        int value;
    };
    const Case cases[] = {{"first wins", 1, 4, 0, 1}, {"second wins", 5, 2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource losers;
        int loserSteps = 0;
        bool loserCanceled = false;
        // The coroutines reach the captured variables through this lambda object, so it has to
        // outlive them; it is therefore a named local declared before the tasks.
        auto loser = [&](int frames, int value) -> Task<int> {
            try {
                for (int i = 0; i < frames; ++i) {
                    // Each step waits on the losers' token, so a cancellation ends the loop at its
                    // current wait instead of after the remaining frames.
                    co_await Yield(losers.Token());
                    ++loserSteps;
                }
            } catch (const OperationCanceledException&) {
                loserCanceled = true;
                // Passed on after being noted, so that the task ends by exception and does not go
                // on to return a value.
                throw;
            }
            co_return value;
        };
        std::vector<Task<int>> tasks;
        tasks.push_back(loser(c.framesA, 1));
        tasks.push_back(loser(c.framesB, 2));
        Task<std::pair<size_t, int>> any = WhenAny(std::move(tasks), &losers);
        int passes = 0;
        // The limit of 10 lies above the longest wait of 5 frames; it ends the loop if the task
        // never completes, and the assertion below then reports it.
        while (!any.IsCompleted() && passes < 10) {
            Pass(PlayerLoopTiming::Update);
            ++passes;
        }
        ASSERT_TRUE(any.IsCompleted());
        auto [index, value] = any.GetResult();
        EXPECT_EQ(index, c.winner);
        EXPECT_EQ(value, c.value);
        // Read with no further pass, so the loser must already have been cancelled in the pass in
        // which the winner finished.
        EXPECT_TRUE(loserCanceled) << "the loser was not cancelled";
        const int stepsAtWin = loserSteps;
        for (int i = 0; i < 5; ++i)
            Pass(PlayerLoopTiming::Update);
        EXPECT_EQ(loserSteps, stepsAtWin) << "a loser went on after the winner";
        // The cancelled waits must have left the scheduler too, not just stopped counting steps.
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    }
}

TEST_F(SchedulerTest, WhenAnyOfVoidTasksGivesTheIndexAndTheWinnersException) {
    CancellationTokenSource losers;
    auto wait = [&](int frames) -> Task<void> {
        co_await DelayFrame(frames, PlayerLoopTiming::Update, losers.Token());
    };
    // The shortest wait is the second of three, so one pass is enough and the index is 1.
    Task<size_t> any = WhenAny(&losers, wait(3), wait(1), wait(2));
    Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1u);

    auto plainWait = [](int frames) -> Task<void> { co_await DelayFrame(frames); };
    // Without a token source the losers are not cancelled. The completed task wins from the second
    // place, although the task before it is still waiting.
    Task<size_t> done = WhenAny(nullptr, plainWait(5), CompletedTask());
    EXPECT_TRUE(done.IsCompleted()) << "an already completed task wins at once";
    EXPECT_EQ(done.GetResult(), 1u);

    // A failure also counts as finishing first: GetResult then throws the winner's exception
    // instead of giving index 0.
    Task<size_t> failFirst = WhenAny(nullptr, FailAfter(1), plainWait(5));
    Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(failFirst.IsCompleted());
    EXPECT_THROW(failFirst.GetResult(), std::runtime_error);
}
