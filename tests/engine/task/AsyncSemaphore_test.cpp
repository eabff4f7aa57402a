/*
 * Checks a counting semaphore for coroutines in which freeing a slot and resuming its waiter are
 * separate steps. A coroutine that finds a free slot runs on at once; otherwise it queues, Release
 * hands the slot to the longest waiting one, and that one goes on at the next Update pass. The
 * coroutines write to a shared log and the tests drive the passes by hand, so the log shows both
 * the order and the moment of each resumption.
 */
#include "engine/task/AsyncSemaphore.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SchedulerFixture.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

using namespace engine;
using tasktest::SchedulerTest;
using Entries = std::vector<std::string>;

namespace {

// Takes a slot and writes "name" when it has it, "name cancelled" when the wait was cancelled.
Task<void> Take(AsyncSemaphore& semaphore, Entries& log, std::string name, CancellationToken token = {}) {
    // The name and the token are taken by value because the coroutine may resume after the
    // caller's arguments are gone. The log is a reference and must last until then.
    try {
        co_await semaphore.WaitAsync(token);
        // The slot is not given back here, so the tests alone decide when one comes free.
        log.push_back(name);
    } catch (const OperationCanceledException&) {
        log.push_back(name + " cancelled");
    }
}

// An owner of bound coroutines, as a component is.
struct Owner : TaskOwner {
    Task<void> Take(AsyncSemaphore& semaphore, Entries& log) {
        co_await semaphore.WaitAsync();
        // This entry appears only if the coroutine resumed, so its absence shows that destroying
        // the owner stopped it.
        log.push_back("owner");
    }
};

class AsyncSemaphoreTest : public SchedulerTest {
  protected:
    void Update() { Pass(PlayerLoopTiming::Update); }
    Entries log;
    std::vector<Task<void>> tasks;
};

}  // namespace

TEST_F(AsyncSemaphoreTest, FiveWaitersOnFourSlotsFourGoAtOnceTheFifthAtThePassAfterTheFirstRelease) {
    AsyncSemaphore semaphore(4);
    for (const char* name : {"a", "b", "c", "d", "e"})
        tasks.push_back(Take(semaphore, log, name));
    EXPECT_EQ(log, (Entries{"a", "b", "c", "d"}));
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    EXPECT_EQ(semaphore.WaitingCount(), 1u);
    // A whole frame without a Release must leave "e" waiting.
    Frame();
    EXPECT_EQ(log.size(), 4u) << "no slot was freed";

    // The resumption is narrowed down in three steps: not inside Release, not at FixedUpdate, but
    // at Update.
    semaphore.Release();
    EXPECT_EQ(log.size(), 4u) << "resumed inside Release";
    Pass(PlayerLoopTiming::FixedUpdate);
    EXPECT_EQ(log.size(), 4u) << "resumed at another point";
    Update();
    EXPECT_EQ(log, (Entries{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(semaphore.CurrentCount(), 0) << "the freed slot went to the waiter";
    EXPECT_TRUE(tasks.back().IsCompleted());
}

TEST_F(AsyncSemaphoreTest, WaitersGetTheFreedSlotsInArrivalOrderAndTheCountHasNoUpperBound) {
    AsyncSemaphore semaphore(0);
    for (const char* name : {"a", "b", "c"})
        tasks.push_back(Take(semaphore, log, name));
    semaphore.Release();
    Update();
    EXPECT_EQ(log, (Entries{"a"}));
    // Two slots freed before one pass let both waiters go in that pass, still in the order they
    // arrived.
    semaphore.Release();
    semaphore.Release();
    Update();
    EXPECT_EQ(log, (Entries{"a", "b", "c"}));
    // Nobody is waiting, so the releases add up to 6, beyond the starting count of 0. The next
    // taker brings it down to 5.
    for (int i = 0; i < 6; ++i)
        semaphore.Release();
    EXPECT_EQ(semaphore.CurrentCount(), 6);
    tasks.push_back(Take(semaphore, log, "d"));
    EXPECT_EQ(log.back(), "d") << "a free slot is taken at once";
    EXPECT_EQ(semaphore.CurrentCount(), 5);
    EXPECT_THROW(AsyncSemaphore(-1), std::invalid_argument);
}

TEST_F(AsyncSemaphoreTest, ACancelledWaitTakesNoSlot) {
    // Waiter b's token is cancelled: before it waits, while it is queued, or after a slot was
    // handed to it but before it resumed. Each time the slot goes to c.
    enum class When { BeforeWaiting, WhileQueued, AfterTheHandOver };
    struct Case {
        const char* name;
        When when;
    };
    for (Case c : {Case{"before waiting", When::BeforeWaiting}, Case{"while queued", When::WhileQueued},
                   Case{"after the hand-over", When::AfterTheHandOver}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        AsyncSemaphore semaphore(0);
        CancellationTokenSource source;
        // The place of Cancel among the calls below is all that tells the three cases apart.
        if (c.when == When::BeforeWaiting) source.Cancel();
        tasks.push_back(Take(semaphore, log, "b", source.Token()));
        tasks.push_back(Take(semaphore, log, "c"));
        if (c.when == When::WhileQueued) source.Cancel();
        // Only one slot is released, and b stands before c whenever it is queued, so c can go on
        // only if b passes the slot over.
        semaphore.Release();
        if (c.when == When::AfterTheHandOver) source.Cancel();
        EXPECT_TRUE(log.empty()) << "resumed inside Cancel or Release";
        Update();
        EXPECT_EQ(log, (Entries{"b cancelled", "c"}));
        EXPECT_EQ(semaphore.CurrentCount(), 0);
        EXPECT_EQ(semaphore.WaitingCount(), 0u);
        semaphore.Release();
        // The slot released above is held by c, so one more release must read exactly 1. If b's
        // cancellation had given back an extra slot, this would read 2.
        EXPECT_EQ(semaphore.CurrentCount(), 1) << "no slot is lost or made";
    }
}

TEST_F(AsyncSemaphoreTest, AWaiterWhoseOwnerIsDestroyedNeverResumesAndItsSlotGoesOn) {
    // The owner goes while its coroutine is queued, or after a slot was handed to it.
    for (bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "after the hand-over" : "while queued");
        log.clear();
        AsyncSemaphore semaphore(0);
        auto owner = std::make_unique<Owner>();
        // The owner's coroutine queues first, so the single slot would be its own if the owner
        // lived.
        tasks.push_back(owner->Take(semaphore, log));
        tasks.push_back(Take(semaphore, log, "c"));
        // Here the slot already belongs to the owner's coroutine when the owner goes, and it has
        // to move on to c.
        if (handedOver) semaphore.Release();
        owner.reset();
        if (!handedOver) semaphore.Release();
        // Two full frames also show that the owner's coroutine does not resume late.
        Frame();
        Frame();
        EXPECT_EQ(log, (Entries{"c"}));
        EXPECT_EQ(semaphore.CurrentCount(), 0);
    }
}

TEST_F(AsyncSemaphoreTest, QueuedWaitersEndCancelledWhenTheSemaphoreGoes) {
    // Held by pointer so that it can be destroyed while a coroutine still waits on it.
    auto semaphore = std::make_unique<AsyncSemaphore>(0);
    tasks.push_back(Take(*semaphore, log, "a"));
    semaphore.reset();
    EXPECT_TRUE(log.empty());
    // The coroutine resumes after the semaphore is gone, with the cancellation exception although
    // it was given no token. Take must therefore not touch the semaphore once its wait has ended.
    Update();
    EXPECT_EQ(log, (Entries{"a cancelled"}));
}
