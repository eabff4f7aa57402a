/*
 * Exercises coroutine tasks from start to end: hot start, results and exceptions handed to the
 * awaiter, tasks forgotten or dropped, completion sources, and trips to the thread pool. The
 * main-thread tests have no real loop; a coroutine moves on when the test runs a pass, completes a
 * source or drains cancellations, so the checks between those calls show which of them resumed it.
 * The thread-pool tests poll the main-thread queue for a limited number of turns, because the
 * worker runs in real time. Lambda coroutines capture locals by reference and keep those captures
 * in the closure, not in the frame, so the closure is a named local that outlives the waiting.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "SchedulerFixture.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/ThreadSwitch.h"
#include "engine/task/Waits.h"

using namespace engine;
using tasktest::SchedulerTest;

namespace {
// The operands are parameters, which are copied into the coroutine frame and so are still there
// after the suspension.
Task<int> AddLater(int a, int b) {
    co_await Yield();
    co_return a + b;
}
// Has no suspension point, so its task is already complete when the call returns.
Task<int> Immediate(int v) {
    co_return v;
}
// `source` is read only up to the first suspension; `frameAlive` lives as long as the frame.
Task<void> AwaitOnce(const CompletionSource<int>& source, bool viaTask, CancellationToken token,
                     std::string* outcome, std::shared_ptr<int> frameAlive) {
    // The outcome is written through a pointer, so the caller's string must outlive the coroutine.
    // As long as it still holds the caller's start value, the coroutine has not been resumed.
    try {
        if (viaTask)
            co_await source.GetTask(token);
        else
            co_await source.Wait(token);
        *outcome = "completed";
    } catch (const OperationCanceledException&) {
        *outcome = "canceled";
    }
}
}  // namespace

// One pass is enough for the whole chain. The call runs as far as the Yield() in AddLater; the
// pass resumes that, its 2 + 3 = 5 resumes the body, Immediate adds 10 without suspending, and the
// body returns 15.
TEST_F(SchedulerTest, TasksAreHotAndAwaitable) {
    bool started = false;
    auto body = [&]() -> Task<int> {
        started = true;
        int x = co_await AddLater(2, 3);
        int y = co_await Immediate(10);
        co_return x + y;
    };
    Task<int> task = body();
    EXPECT_TRUE(started) << "a task runs up to its first suspension at once";
    EXPECT_FALSE(task.IsCompleted());
    Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 15);
    EXPECT_TRUE(CompletedTask().IsCompleted());
}

// The throw happens during the pass, after the call to failing() has long returned. The exception
// is therefore kept with the inner task and raised again at the co_await, where the outer
// coroutine catches it and ends normally.
TEST_F(SchedulerTest, ExceptionsPropagateToTheAwaiter) {
    auto failing = []() -> Task<int> {
        co_await Yield();
        throw std::runtime_error("boom");
    };
    std::string caught;
    auto outer = [&]() -> Task<void> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> task = outer();
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(SchedulerTest, AForgottenTaskReportsItsFailureToTheLogAsAnExceptionEntry) {
    struct Case {
        const char* name;
        bool throwCancellation;
        bool completeSynchronously;
        size_t expectedEntries;
    };
    const Case cases[] = {
        {"failure after a wait", false, false, 1},
        {"failure before the first wait", false, true, 1},
        {"cancellation is quiet", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log({"lost in the background"});
        auto body = [](bool cancel, bool sync) -> Task<void> {
            // Without the wait the body throws during the call itself, so Forget() is handed a
            // task that has already failed. With it the failure comes later, in the pass, when no
            // handle is left to report it to.
            if (!sync) co_await Yield();
            if (cancel) throw OperationCanceledException();
            throw std::runtime_error("lost in the background");
        };
        body(c.throwCancellation, c.completeSynchronously).Forget();
        Pass(PlayerLoopTiming::Update);
        auto entries = log.OfType(LogType::Exception);
        ASSERT_EQ(entries.size(), c.expectedEntries);
        // A quiet case has an empty list, so entries[0] may be read only when an entry is
        // expected.
        if (c.expectedEntries) {
            EXPECT_NE(entries[0].message.find("lost in the background"), std::string::npos);
            // The entry names the exception type as well as its text. A fragment is searched for,
            // so the form in which the type name is written around it does not matter.
            EXPECT_NE(entries[0].message.find("runtime_error"), std::string::npos);
        }
    }
}

// The handle is destroyed while the coroutine stands at its first Yield(). Destroying the handle
// must not destroy the frame, or `steps` would stay 0.
TEST_F(SchedulerTest, ADroppedTaskKeepsRunningToItsEnd) {
    int steps = 0;
    auto body = [&]() -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await Yield();
            ++steps;
        }
    };
    { Task<void> dropped = body(); }
    // A pass carries the loop through one Yield(), so `steps` goes 1, 2, 3.
    for (int i = 0; i < 3; ++i)
        Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulerTest, CompletionSourceResumesItsAwaitersInOrder) {
    CompletionSource<int> source;
    std::vector<int> got;
    auto waiter = [&](int tag) -> Task<void> {
        int v = co_await source.Wait();
        // The tag makes both the waiter and its value readable from one number: waiter 2 with
        // value 7 gives 207.
        got.push_back(tag * 100 + v);
    };
    Task<void> a = waiter(1);
    Task<void> b = waiter(2);
    EXPECT_TRUE(got.empty());
    // Both waiters run inside this call, in the order in which they began to wait; no pass is
    // needed. The second attempt returns false and its 8 reaches nobody.
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_EQ(got, (std::vector<int>{107, 207}));
    // A late awaiter sees the result at once.
    Task<void> c = waiter(3);
    EXPECT_EQ(got.back(), 307);
}

// No pass is run here, so an outcome has to reach the awaiter within `act` itself. The first three
// cases complete the source; the last leaves it alone and cancels the token of this one awaiter.
TEST_F(SchedulerTest, CompletionSourceOutcomes) {
    struct Case {
        const char* name;
        std::function<void(CompletionSource<void>&, CancellationTokenSource&)> act;
        const char* expected;
    };
    const Case cases[] = {
        {"result", [](auto& s, auto&) { s.TrySetResult(); }, "ok"},
        {"exception",
         [](auto& s, auto&) { s.TrySetException(std::make_exception_ptr(std::logic_error("x"))); },
         "logic_error"},
        {"canceled source", [](auto& s, auto&) { s.TrySetCanceled(); }, "canceled"},
        {"canceled awaiter token",
         [](auto&, auto& t) {
             // The cancellation is delivered to the waiting coroutine by the drain, so the two
             // calls belong together.
             t.Cancel();
             Scheduler::Main().DrainCanceled();
         },
         "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompletionSource<void> source;
        CancellationTokenSource token;
        std::string outcome = "pending";
        auto waiter = [&]() -> Task<void> {
            try {
                co_await source.Wait(token.Token());
                outcome = "ok";
            } catch (const OperationCanceledException&) {
                outcome = "canceled";
            } catch (const std::logic_error&) {
                outcome = "logic_error";
            }
        };
        Task<void> task = waiter();
        c.act(source, token);
        EXPECT_EQ(outcome, c.expected);
    }
}

// Copies of a source share one state, and the awaiter hangs on that state rather than on a
// particular copy. When the last copy goes, nobody can complete it any more, so the awaiter is
// cancelled instead of being left suspended with its frame leaked.
TEST_F(SchedulerTest, AnAwaiterOfASourceDroppedWhilePendingIsCanceledAtTheNextDrainAndFreed) {
    struct Case {
        const char* name;
        bool viaTask;
        bool withToken;
    };
    const Case cases[] = {
        {"Wait()", false, false},
        {"GetTask()", true, false},
        {"Wait() with a token never cancelled", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives outside the inner block, so the token's source is still there when the wait ends
        // and cannot itself be the cause of the cancellation.
        CancellationTokenSource never;
        std::string outcome = "pending";
        std::weak_ptr<int> frame;
        std::optional<CompletionSource<int>> copy;
        {
            CompletionSource<int> source;
            copy.emplace(source);
            // Moved into the call below, which leaves the coroutine frame with the sole strong
            // reference. `frame` then expires exactly when that frame is destroyed.
            auto alive = std::make_shared<int>(0);
            frame = alive;
            AwaitOnce(source, c.viaTask, c.withToken ? never.Token() : CancellationToken{}, &outcome,
                      std::move(alive))
                .Forget();
        }
        // `source` is gone by now and `copy` remains. A full frame passes over every loop point to
        // show that the wait stays pending.
        Frame();
        EXPECT_EQ(outcome, "pending") << "a copy of the source can still complete it";
        copy.reset();
        // Resuming here would run the awaiter's code in the middle of a destructor, so the
        // cancellation is left for the next drain.
        EXPECT_EQ(outcome, "pending") << "resumed inside the destructor of the last copy";
        Scheduler::Main().DrainCanceled();
        EXPECT_EQ(outcome, "canceled");
        EXPECT_TRUE(frame.expired()) << "the coroutine frame was not freed";
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    }
}

// A wait on a source is listed with the scheduler too, which is how CancelAllPending() can reach
// it. Completion must take it off that list, or the teardown would find a wait whose frame no
// longer exists.
TEST_F(SchedulerTest, ACompletedSourceLeavesNothingForTheTeardown) {
    CompletionSource<int> source;
    std::string outcome = "pending";
    std::weak_ptr<int> frame;
    {
        auto alive = std::make_shared<int>(0);
        frame = alive;
        AwaitOnce(source, false, {}, &outcome, std::move(alive)).Forget();
    }
    EXPECT_EQ(Scheduler::Main().PendingCount(), 1u);
    // The coroutine resumes, finishes and is freed inside this call, so the three checks below
    // need no pass or drain.
    source.TrySetResult(1);
    EXPECT_EQ(outcome, "completed");
    EXPECT_TRUE(frame.expired());
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u) << "the completed wait left the scheduler's list";
}

TEST_F(SchedulerTest, SwitchToThreadPoolAndBack) {
    const auto mainId = std::this_thread::get_id();
    SetMainThread(mainId);
    // Written on the worker, hence atomic. `after` is assigned once the coroutine is back on this
    // thread and can be a plain variable.
    std::atomic<bool> ranOnWorker{false};
    std::thread::id after;
    auto body = [&]() -> Task<void> {
        co_await SwitchToThreadPool();
        ranOnWorker = std::this_thread::get_id() != mainId;
        co_await SwitchToMainThread();
        after = std::this_thread::get_id();
    };
    Task<void> task = body();
    // Bounded wait for the worker; the pump then resumes the task on this thread.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
        Scheduler::Main().PumpMainThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(ranOnWorker);
    EXPECT_EQ(after, mainId);
}

namespace {
// An owner whose member coroutine goes to the thread pool and back, then waits.
struct PoolGoer : TaskOwner {
    Task<void> GoAndWait(std::atomic<int>* back, int* after, std::shared_ptr<int> alive) {
        co_await SwitchToThreadPool();
        co_await SwitchToMainThread();
        // Tells the test that the coroutine is back; it goes straight on to the long wait below,
        // so both have happened when the pump returns.
        ++*back;
        // 1 << 20 is 1,048,576 passes, far beyond the test, so the line after it could run only if
        // ending the owner resumed the coroutine as though the wait had completed.
        co_await DelayFrame(1 << 20, PlayerLoopTiming::Update);
        ++*after;
    }
    using TaskOwner::EndBoundTasks;
};
}  // namespace

TEST_F(SchedulerTest, ABoundCoroutineBackFromTheThreadPoolIsBoundAgainAndEndsWithItsOwner) {
    SetMainThread(std::this_thread::get_id());
    PoolGoer owner;
    std::atomic<int> back{0};
    int after = 0;
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> frame = alive;
    owner.GoAndWait(&back, &after, std::move(alive)).Forget();
    // The count is certain however fast the worker is: the way back leads through
    // PumpMainThreadQueue(), which has not been called yet.
    EXPECT_EQ(owner.BoundTaskCount(), 0u) << "still listed while away";
    // The loop watches `back` rather than the task, which is still waiting when the interesting
    // moment comes.
    for (int i = 0; i < 2000 && back.load() == 0; ++i) {
        Scheduler::Main().PumpMainThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(back.load(), 1);
    EXPECT_EQ(owner.BoundTaskCount(), 1u);
    // Ending the bound tasks cancels the wait, and the drain then unwinds the coroutine, which
    // frees its frame.
    owner.EndBoundTasks();
    Scheduler::Main().DrainCanceled();
    EXPECT_TRUE(frame.expired());
    EXPECT_EQ(after, 0) << "resumed after its owner ended it";
}

TEST_F(SchedulerTest, ACompletedSourceRefusesEveryLaterOutcomeAndKeepsItsOwn) {
    using Source = CompletionSource<int>;
    using Act = std::function<bool(Source&)>;
    // The late values, 9 and "late", differ from the first ones, 1 and "first", so an outcome that
    // was overwritten would show in the text read back.
    const Act setResult = [](Source& s) { return s.TrySetResult(9); };
    const Act setException = [](Source& s) {
        return s.TrySetException(std::make_exception_ptr(std::logic_error("late")));
    };
    const Act setCanceled = [](Source& s) { return s.TrySetCanceled(); };
    struct Case {
        const char* name;
        Act first;
        Source::Status status;
        std::string outcome;
    };
    const Case cases[] = {
        {"result", [](Source& s) { return s.TrySetResult(1); }, Source::Status::Succeeded, "1"},
        {"exception",
         [](Source& s) { return s.TrySetException(std::make_exception_ptr(std::runtime_error("first"))); },
         Source::Status::Faulted, "first"},
        {"cancellation", setCanceled, Source::Status::Canceled, "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source source;
        ASSERT_TRUE(c.first(source));
        // The late attempts include one of the same kind as the first, so repeating an outcome is
        // refused just like changing it.
        for (const Act& late : {setResult, setException, setCanceled})
            EXPECT_FALSE(late(source));
        EXPECT_EQ(source.GetStatus(), c.status);
        std::string outcome;
        // The source is already complete, so read() runs to its end inside the call and the text
        // can be compared without a pass.
        auto read = [&]() -> Task<void> {
            try {
                outcome = std::to_string(co_await source.Wait());
            } catch (const OperationCanceledException&) {
                outcome = "canceled";
            } catch (const std::exception& e) {
                outcome = e.what();
            }
        };
        Task<void> task = read();
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(SchedulerTest, AFailureAfterSwitchingToTheThreadPoolReachesTheLogOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    SetMainThread(mainId);
    std::atomic<bool> failed{false};
    std::vector<std::thread::id> loggedOn;
    const int callback = Debug::AddLogCallback([&](const std::string& message, const std::string&, LogType) {
        if (message.find("failed on a worker") != std::string::npos)
            loggedOn.push_back(std::this_thread::get_id());
    });
    testsupport::LogCapture log({"failed on a worker"});
    // The flag comes in as a pointer parameter, so the coroutine, which goes on running on the
    // worker, does not depend on captures in this closure.
    auto body = [](std::atomic<bool>* done) -> Task<void> {
        co_await SwitchToThreadPool();
        done->store(true);
        throw std::runtime_error("failed on a worker");
    };
    body(&failed).Forget();
    for (int i = 0; i < 2000 && loggedOn.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Pumping starts once the worker has set the flag, which it does just before it throws.
        // The report may be queued a little later than that, so the loop goes on until the
        // callback has seen it.
        if (failed) Scheduler::Main().PumpMainThreadQueue();
    }
    // The callback refers to `loggedOn`, so it is removed before that vector goes away, and ahead
    // of the ASSERT below, which would leave the function early.
    Debug::RemoveLogCallback(callback);
    ASSERT_EQ(loggedOn.size(), 1u);
    EXPECT_EQ(loggedOn[0], mainId);
}

TEST_F(SchedulerTest, AnAwaiterOfATaskThatFinishesOnAWorkerGoesOnOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    SetMainThread(mainId);
    auto onThePool = []() -> Task<int> {
        co_await SwitchToThreadPool();
        co_return 7;
    };
    std::thread::id resumedOn;
    int value = 0;
    auto awaiter = [&]() -> Task<void> {
        // The pool task may finish before or after the awaiter has settled down to wait. In both
        // cases the lines that follow have to run on the main thread.
        value = co_await onThePool();
        resumedOn = std::this_thread::get_id();
    };
    Task<void> task = awaiter();
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Scheduler::Main().PumpMainThreadQueue();
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(value, 7);
    EXPECT_EQ(resumedOn, mainId);
}
