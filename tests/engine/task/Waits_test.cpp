/*
 * Pins down when a wait at a loop point ends, in what order, and how cancellation or a failing
 * predicate reaches the coroutine. A wait is registered with the scheduler by co_await and is
 * looked at when a pass of its own point runs, so the tests count passes by hand and compare the
 * count with the promised one. Cancelling marks a wait, and the coroutine is resumed later by a
 * drain or at the start of the next pass. Loops that wait for a result stop after a fixed number
 * of passes, so a wait that is never resumed fails the test instead of hanging it.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SchedulerFixture.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using tasktest::SchedulerTest;

namespace {

using WaitFactory = std::function<Task<void>(PlayerLoopTiming, int& resumed)>;

// `start` gets the counter by reference and its coroutine raises it after the wait, so the counter
// must outlive the returned task.
struct WaitCase {
    std::string name;
    WaitFactory start;
};

// Wraps a function that makes a wait into a coroutine that awaits it and counts the return. `make`
// lives in the closure rather than in the coroutine frame, which is fine because it is called
// before the first suspension; afterwards the coroutine touches `resumed` alone.
template <class MakeWait>
WaitFactory Waiting(MakeWait make) {
    return [make](PlayerLoopTiming timing, int& resumed) -> Task<void> {
        co_await make(timing);
        ++resumed;
    };
}

// These waits have in common that they end at the very next pass of their point. Zero frames, zero
// seconds and a condition that already holds are included because they tempt an implementation to
// finish inside the call.
std::vector<WaitCase> AllWaits() {
    return {
        {"Yield", Waiting([](PlayerLoopTiming t) { return Yield(t); })},
        {"DelayFrame0", Waiting([](PlayerLoopTiming t) { return DelayFrame(0, t); })},
        {"DelayFrame1", Waiting([](PlayerLoopTiming t) { return DelayFrame(1, t); })},
        {"Delay0", Waiting([](PlayerLoopTiming t) { return Delay(0.0f, false, t); })},
        {"WaitUntilTrue", Waiting([](PlayerLoopTiming t) { return WaitUntil([] { return true; }, t); })},
        {"WaitWhileFalse", Waiting([](PlayerLoopTiming t) { return WaitWhile([] { return false; }, t); })},
    };
}

const PlayerLoopTiming kTimings[] = {PlayerLoopTiming::FixedUpdate, PlayerLoopTiming::LastFixedUpdate,
                                     PlayerLoopTiming::Update, PlayerLoopTiming::LateUpdate,
                                     PlayerLoopTiming::PostLateUpdate};

}  // namespace

TEST_F(SchedulerTest, EveryWaitResumesAtTheNextPassOfItsOwnPointAndNeverInsideTheCall) {
    for (const WaitCase& c : AllWaits()) {
        for (PlayerLoopTiming own : kTimings) {
            SCOPED_TRACE(c.name + " at point " + std::to_string(static_cast<int>(own)));
            int resumed = 0;
            Task<void> task = c.start(own, resumed);
            EXPECT_EQ(resumed, 0) << "completed inside the call";
            // The four other points run first. A wait filed under the wrong point, or under none,
            // would be resumed here and fail the check before its own pass is reached.
            for (PlayerLoopTiming other : kTimings)
                if (other != own) Pass(other);
            EXPECT_EQ(resumed, 0) << "resumed at another point";
            Pass(own);
            EXPECT_EQ(resumed, 1);
            EXPECT_TRUE(task.IsCompleted());
        }
    }
}

// On resuming, the coroutine registers its next Yield() while the pass is still running. If the
// pass picked up such newcomers, all three steps would record the same pass number; they must
// record first, first + 1 and first + 2.
TEST_F(SchedulerTest, AWaitRegisteredDuringAPassWaitsForTheNextPassOfThatPoint) {
    for (PlayerLoopTiming own : kTimings) {
        std::vector<long> resumedAt;
        auto loop = [&]() -> Task<void> {
            for (int i = 0; i < 3; ++i) {
                co_await Yield(own);
                resumedAt.push_back(frame_);
            }
        };
        Task<void> task = loop();
        Pass(own);
        // The fixture numbers passes, so this is the number of the pass that has just run.
        long first = frame_;
        Pass(own);
        Pass(own);
        ASSERT_EQ(resumedAt.size(), 3u);
        EXPECT_EQ(resumedAt[0], first);
        EXPECT_EQ(resumedAt[1], first + 1);
        EXPECT_EQ(resumedAt[2], first + 2);
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(SchedulerTest, DelayFrameCompletesAtThePassItNames) {
    struct Case {
        int frames;
        int completesAtPass;
    };
    // A count below 1 behaves like 1, since the next pass is the earliest a wait can end: 0, 1 and
    // -3 give pass 1, while 2 and 5 are taken as they are.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{-3, 1}}) {
        SCOPED_TRACE(c.frames);
        int resumed = 0;
        auto wait = [&]() -> Task<void> {
            co_await DelayFrame(c.frames);
            ++resumed;
        };
        Task<void> task = wait();
        int pass = 0;
        // The limit of 10 lies above the largest expected count, 5, so a wait that comes too late
        // is still told apart from one that comes on time.
        while (resumed == 0 && pass < 10) {
            Pass(PlayerLoopTiming::Update);
            ++pass;
        }
        EXPECT_EQ(pass, c.completesAtPass);
    }
}

// OrCanceled() takes over a wait that has already been given its point and its frames or seconds.
// If the move lost any of these, the wait would end at the wrong point or after the wrong count.
TEST_F(SchedulerTest, AWaitMovedIntoItsNonThrowingFormKeepsItsPointAndRule) {
    struct Case {
        std::string name;
        std::function<Task<void>(int& resumed)> start;
        int completesAtUpdate;
    };
    // The returned lambda is a coroutine that reads `n` before it first suspends. The Case that
    // holds the closure lives through the loop body in any event.
    auto frames = [](int n) {
        return [n](int& resumed) -> Task<void> {
            const WaitResult result = co_await DelayFrame(n, PlayerLoopTiming::Update).OrCanceled();
            if (result == WaitResult::Completed) ++resumed;
        };
    };
    auto seconds = [](float s) {
        return [s](int& resumed) -> Task<void> {
            const WaitResult result = co_await Delay(s, true, PlayerLoopTiming::Update, {}).OrCanceled();
            if (result == WaitResult::Completed) ++resumed;
        };
    };
    // Steps of 1/60 s add up to 0.05 s after three updates and about 0.067 s after four, so 0.06 s
    // ends at the fourth.
    for (const Case& c : {Case{"3 frames", frames(3), 3}, Case{"7 frames", frames(7), 7},
                          Case{"0.06 s", seconds(0.06f), 4}}) {
        SCOPED_TRACE(c.name);
        int resumed = 0;
        Task<void> task = c.start(resumed);
        int update = 0;
        while (resumed == 0 && update < 10) {
            // These passes carry time as well. Were they counted, the wait would end after fewer
            // updates than expected.
            Pass(PlayerLoopTiming::FixedUpdate);
            Pass(PlayerLoopTiming::LateUpdate);
            EXPECT_EQ(resumed, 0) << "resumed at another point";
            Pass(PlayerLoopTiming::Update, 1.0f / 60);
            ++update;
        }
        EXPECT_EQ(update, c.completesAtUpdate);
    }
}

TEST_F(SchedulerTest, AWaitAtALoopPointIsAwaitedOnce) {
    int resumed = 0;
    std::string failure;
    auto twice = [&]() -> Task<void> {
        // The wait is kept in a named variable, because a temporary could not be awaited a second
        // time.
        YieldWait wait = Yield();
        co_await wait;
        ++resumed;
        try {
            // The second await is refused with an exception inside the coroutine, in the same pass
            // that resumed the first one. The coroutine catches it and finishes, so one pass is
            // enough for the test.
            co_await wait;
        } catch (const std::logic_error& error) {
            failure = error.what();
        }
    };
    Task<void> task = twice();
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(failure, "a wait at a loop point is awaited once");
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(SchedulerTest, DelayCountsScaledOrUnscaledSeconds) {
    struct Case {
        const char* name;
        bool ignoreTimeScale;
        float scaled, unscaled;
        int expectedPasses;  // 0: never within 10 passes
    };
    const Case cases[] = {
        {"scaled", false, 0.1f, 0.1f, 3},
        {"scaled at time scale 0", false, 0.0f, 0.1f, 0},
        {"unscaled at time scale 0", true, 0.0f, 0.1f, 3},
        {"scaled at double speed", false, 0.2f, 0.1f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int resumed = 0;
        auto wait = [&]() -> Task<void> {
            co_await Delay(0.25f, c.ignoreTimeScale);
            ++resumed;
        };
        Task<void> task = wait();
        int passes = 0;
        while (resumed == 0 && passes < 10) {
            Pass(PlayerLoopTiming::Update, c.scaled, c.unscaled);
            ++passes;
        }
        EXPECT_EQ(resumed == 0 ? 0 : passes, c.expectedPasses);
        // The case at time scale 0 leaves its wait pending. It is ended here, while the locals its
        // coroutine refers to still exist and before the next case runs its passes.
        Scheduler::Main().CancelAllPending();
    }
}

// The predicate runs once per pass and not at all in the call, so two passes make two evaluations.
// Setting `ready` has no effect by itself; the third pass sees it.
TEST_F(SchedulerTest, WaitUntilIsFirstEvaluatedAtTheNextPass) {
    int evaluations = 0;
    bool ready = false;
    bool done = false;
    auto wait = [&]() -> Task<void> {
        co_await WaitUntil([&] {
            ++evaluations;
            return ready;
        });
        done = true;
    };
    Task<void> task = wait();
    EXPECT_EQ(evaluations, 0);
    Pass(PlayerLoopTiming::Update);
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(evaluations, 2);
    EXPECT_FALSE(done);
    ready = true;
    Pass(PlayerLoopTiming::Update);
    EXPECT_TRUE(done);
}

TEST_F(SchedulerTest, APredicateThatStartsWaitsAtItsOwnPointLeavesThePassItsPlaces) {
    // Enough newcomers that the point's records move while the predicate runs.
    constexpr int kStarted = 1000;
    int resumed = 0;
    std::vector<Task<void>> started;
    auto wait = [&]() -> Task<void> {
        co_await Yield(PlayerLoopTiming::Update);
        ++resumed;
    };
    // The predicate adds 1000 waits to the point that is being walked at that moment. A reference
    // into the point's records kept across the call would then be stale, and the starter itself
    // could be lost or resumed twice.
    auto starter = [&]() -> Task<void> {
        co_await WaitUntil([&] {
            for (int i = 0; i < kStarted; ++i)
                started.push_back(wait());
            return true;
        });
        ++resumed;
    };
    Task<void> task = starter();
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(resumed, 1);
    // The starter has left and the newcomers are all still waiting: 1000 pending now, and 1 + 1000
    // resumed after the second pass.
    EXPECT_EQ(Scheduler::Main().PendingCount(PlayerLoopTiming::Update), std::size_t{kStarted});
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(resumed, 1 + kStarted);
    EXPECT_EQ(Scheduler::Main().PendingCount(PlayerLoopTiming::Update), 0u);
}

TEST_F(SchedulerTest, APredicateThatThrowsEndsTheWaitWithItsException) {
    std::string caught;
    auto wait = [&]() -> Task<void> {
        try {
            // The exception comes up while the scheduler evaluates the predicate. It must travel
            // to the co_await of this coroutine and not out of Pass(), where it would cut the pass
            // short for other waits. The return type is spelled out because a body that only
            // throws would be deduced as void.
            co_await WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> task = wait();
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(caught, "bad predicate");
}

TEST_F(SchedulerTest, ACancelledWaitResumesOnTheSchedulerNotInsideCancel) {
    struct Case {
        const char* name;
        bool cancelBeforeAwait;
    };
    for (Case c : {Case{"cancelled while waiting", false}, Case{"cancelled before the await", true}}) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource source;
        // Even with a token that is already cancelled, the co_await suspends first and learns of
        // the cancellation in the drain, so a caller sees the same order of events in both cases.
        if (c.cancelBeforeAwait) source.Cancel();
        bool canceled = false;
        bool resumedNormally = false;
        auto wait = [&]() -> Task<void> {
            try {
                co_await DelayFrame(100, PlayerLoopTiming::Update, source.Token());
                resumedNormally = true;
            } catch (const OperationCanceledException&) {
                canceled = true;
            }
        };
        Task<void> task = wait();
        EXPECT_FALSE(canceled);
        // In the second case this is a repeated Cancel(), which changes nothing.
        source.Cancel();
        EXPECT_FALSE(canceled) << "resumed inside Cancel()";
        // No pass is needed: the drain alone resumes the coroutine and removes the wait, long
        // before its 100 frames are over.
        Scheduler::Main().DrainCanceled();
        EXPECT_TRUE(canceled);
        EXPECT_FALSE(resumedNormally);
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    }
}

// Cancellation runs from parent to child. Cancelling `child` leaves `linked` and `parent`
// untouched, while cancelling `other` reaches `linked`, which needs just one of its parents, and
// does not spread sideways to `parent`.
TEST_F(SchedulerTest, LinkedTokensFollowTheirParentsOnly) {
    CancellationTokenSource parent;
    CancellationTokenSource other;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token(), other.Token()});
    auto child = CancellationTokenSource::CreateLinkedTokenSource({linked.Token()});
    child.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested());
    EXPECT_FALSE(parent.IsCancellationRequested());
    other.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(parent.IsCancellationRequested());

    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
}

TEST_F(SchedulerTest, ACancelCallbackMayFreeTheSourceThatIsCancelling) {
    // Only the source holds its state here: the registrations keep no token.
    auto source = std::make_unique<CancellationTokenSource>();
    std::vector<std::string> calls;
    CancellationRegistration first(source->Token(), [&] {
        calls.push_back("first");
        source.reset();  // the owner goes away from inside its own Cancel()
    });
    CancellationRegistration second(source->Token(), [&] { calls.push_back("second"); });
    // The first callback destroys the source while this call is still going through its callbacks.
    // Cancel() therefore has to keep the shared state alive by itself until it is done, or the
    // second callback would be lost or read from freed memory.
    source->Cancel();
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerTest, AWaitWhosePredicateCancelsItsTokenEndsCancelledAtThatPass) {
    CancellationTokenSource source;
    std::string outcome = "pending";
    auto wait = [&]() -> Task<void> {
        try {
            co_await WaitUntil(
                [&] {
                    // The predicate cancels its own wait and then answers false. The scheduler has
                    // to look at the cancellation after the predicate returns, so the wait ends in
                    // this pass and not one pass later.
                    source.Cancel();
                    return false;
                },
                PlayerLoopTiming::Update, source.Token());
            outcome = "completed";
        } catch (const OperationCanceledException&) {
            outcome = "canceled";
        }
    };
    Task<void> task = wait();
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

TEST_F(SchedulerTest, ACancellationBetweenPassesEndsItsWaitBeforeThePassResumesAnyOther) {
    CancellationTokenSource source;
    std::vector<std::string> order;
    // `name` is taken by value so that it lives in the frame; the callers pass temporaries, which
    // are gone by the time the coroutine resumes.
    auto wait = [&](std::string name, CancellationToken token) -> Task<void> {
        try {
            co_await Yield(PlayerLoopTiming::Update, token);
            order.push_back(name + " resumed");
        } catch (const OperationCanceledException&) {
            order.push_back(name + " canceled");
        }
    };
    Task<void> other = wait("other", {});
    Task<void> canceled = wait("cancelled", source.Token());
    source.Cancel();
    EXPECT_TRUE(order.empty());
    // "other" was registered first, yet the cancelled wait ends first, because the pass delivers
    // cancellations before it resumes due waits.
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(order, (std::vector<std::string>{"cancelled canceled", "other resumed"}));
}

// Both waits are due at the second pass: one with 2 frames from before the first pass, one with 1
// frame from within it. The older registration goes first, so newcomers must be placed behind the
// waits that a pass keeps.
TEST_F(SchedulerTest, WaitsKeptFromEarlierPassesResumeBeforeThoseRegisteredDuringThePass) {
    std::vector<std::string> order;
    auto wait = [&](std::string name, int frames) -> Task<void> {
        co_await DelayFrame(frames, PlayerLoopTiming::Update);
        order.push_back(name);
    };
    Task<void> kept = wait("kept from the first pass", 2);
    Task<void> late;
    auto starter = [&]() -> Task<void> {
        co_await Yield(PlayerLoopTiming::Update);
        // Assigned while the pass is running; `late` is declared outside so that the handle
        // survives the starter.
        late = wait("registered during the first pass", 1);
    };
    Task<void> start = starter();
    Pass(PlayerLoopTiming::Update);
    EXPECT_TRUE(order.empty());
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(order,
              (std::vector<std::string>{"kept from the first pass", "registered during the first pass"}));
}

TEST_F(SchedulerTest, ManyWaitsAtOnePointKeepTheirOrderAndCountWhileMostOfThemLeave) {
    // Enough waits that the scheduler drops the places of those that left.
    constexpr int kCount = 300;
    std::vector<int> order;
    std::vector<CancellationTokenSource> sources(kCount);
    auto wait = [&](int id, int frames, CancellationToken token) -> Task<void> {
        // A cancelled wait returns here normally with another result, so the check is what keeps
        // its id out of `order`.
        const WaitResult result = co_await DelayFrame(frames, PlayerLoopTiming::Update, token).OrCanceled();
        if (result == WaitResult::Completed) order.push_back(id);
    };
    std::vector<Task<void>> tasks;
    for (int i = 0; i < kCount; ++i)
        tasks.push_back(wait(i, 3, sources[i].Token()));
    // Cancels 200 of the 300 and keeps the ids divisible by 3, so the gaps are spread over the
    // whole list.
    for (int i = 0; i < kCount; ++i)
        if (i % 3 != 0) sources[i].Cancel();
    Pass(PlayerLoopTiming::Update);
    EXPECT_EQ(Scheduler::Main().PendingCount(PlayerLoopTiming::Update), std::size_t{kCount / 3});
    // Newcomers complete at the same pass as the kept waits, after them.
    for (int i = 0; i < kCount; ++i)
        tasks.push_back(wait(kCount + i, 2, {}));
    // The 100 kept waits have used one of their 3 frames, so with 2 frames the 300 newcomers fall
    // due at the same pass, the third. 400 are pending until then.
    EXPECT_EQ(Scheduler::Main().PendingCount(PlayerLoopTiming::Update), std::size_t{kCount / 3 + kCount});
    Pass(PlayerLoopTiming::Update);
    EXPECT_TRUE(order.empty());
    Pass(PlayerLoopTiming::Update);
    std::vector<int> expected;
    // The kept ids 0, 3, ... 297 come first, then the newcomers 300 to 599, each group in the
    // order of registration.
    for (int i = 0; i < kCount; i += 3)
        expected.push_back(i);
    for (int i = 0; i < kCount; ++i)
        expected.push_back(kCount + i);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

TEST_F(SchedulerTest, TheNonThrowingFormAnswersCancelledAndStillRaisesOtherFailures) {
    using MakeWait = std::function<Task<WaitResult>(CancellationToken)>;
    struct Case {
        std::string name;
        MakeWait start;
        bool cancel;
        WaitResult expected;
    };
    // Written with an explicit bool, since a lambda that only throws would otherwise return void
    // and not fit as a predicate.
    const auto throwing = []() -> bool { throw std::runtime_error("bad predicate"); };
    const std::vector<Case> cases = {
        {"DelayFrame completed",
         [](CancellationToken t) -> Task<WaitResult> {
             co_return co_await DelayFrame(2, PlayerLoopTiming::Update, t).OrCanceled();
         },
         false, WaitResult::Completed},
        {"DelayFrame cancelled",
         [](CancellationToken t) -> Task<WaitResult> {
             co_return co_await DelayFrame(2, PlayerLoopTiming::Update, t).OrCanceled();
         },
         true, WaitResult::Canceled},
        {"Delay cancelled",
         [](CancellationToken t) -> Task<WaitResult> {
             co_return co_await Delay(5.0f, false, PlayerLoopTiming::FixedUpdate, t).OrCanceled();
         },
         true, WaitResult::Canceled},
        {"Yield cancelled",
         [](CancellationToken t) -> Task<WaitResult> { co_return co_await Yield(t).OrCanceled(); }, true,
         WaitResult::Canceled},
        {"WaitUntil cancelled",
         [](CancellationToken t) -> Task<WaitResult> {
             co_return co_await WaitUntil([] { return false; }, t).OrCanceled();
         },
         true, WaitResult::Canceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource source;
        Task<WaitResult> task = c.start(source.Token());
        if (c.cancel) source.Cancel();
        // Three frames are enough: the completed case needs two Update passes, and a cancelled one
        // ends with the first frame.
        for (int i = 0; i < 3 && !task.IsCompleted(); ++i)
            Frame();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.GetResult(), c.expected);
    }
    // OrCanceled() turns cancellation alone into a return value. The predicate's exception still
    // ends the coroutine, is kept by the task and is raised by GetResult().
    auto failing = [&]() -> Task<WaitResult> { co_return co_await WaitUntil(throwing).OrCanceled(); };
    Task<WaitResult> failed = failing();
    Frame();
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
}
