/*
 * Runs ParallelFor and ThreadPool on real threads and checks which indexes run, on which thread,
 * and how an exception from the body gets back to the caller. The loops share one process-wide
 * pool, so the limits they are held to come from its ThreadCount. The test of the pool's own count
 * builds a private pool with one thread, which makes it certain which job runs and which one is
 * queued. Where a test needs two threads to meet, its wait is limited to 20 seconds.
 */
#include "engine/jobs/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/jobs/ThreadPool.h"

using engine::ParallelFor;

namespace {

struct CoverCase {
    int count;
    int batchSize;
};

class ParallelForCover : public testing::TestWithParam<CoverCase> {};

TEST_P(ParallelForCover, RunsEveryIndexExactlyOnceBeforeItReturns) {
    const CoverCase c = GetParam();
    // The elements are value-initialized, so the counts start at zero. The vector gets its full
    // size here because atomics can be neither copied nor moved, which rules out growing it later.
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.count));
    // Counting instead of setting a flag makes an index that runs twice show up as 2.
    ParallelFor(c.count, c.batchSize, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
    for (int i = 0; i < c.count; ++i)
        ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "index " << i;
}

// 10000 by 20 divides evenly, 10001 leaves a last batch of one index, 19 is less than one batch
// and 21 is one index more. The sizes 0 and -3 check that a batch size below 1 still covers the
// whole range.
INSTANTIATE_TEST_SUITE_P(Cases, ParallelForCover,
                         testing::Values(CoverCase{10000, 20}, CoverCase{10001, 20}, CoverCase{19, 20},
                                         CoverCase{21, 20}, CoverCase{1000, 1}, CoverCase{37, 0},
                                         CoverCase{5, -3}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the minus sign is spelled out: {5, -3} becomes
                             // "5ByMinus3".
                             return std::to_string(info.param.count) + "By" +
                                    (info.param.batchSize < 0
                                         ? "Minus" + std::to_string(-info.param.batchSize)
                                         : std::to_string(info.param.batchSize));
                         });

TEST(ParallelFor, OneBatchOrLessRunsOnTheCallingThreadAndNothingRunsForNoIndex) {
    const auto caller = std::this_thread::get_id();
    std::set<std::thread::id> threads;
    std::vector<int> order;
    // Twenty indexes at batch size 20 make a single batch. The set and the vector have no lock,
    // which works only because the whole batch is expected on the calling thread.
    ParallelFor(20, 20, [&](int i) {
        threads.insert(std::this_thread::get_id());
        order.push_back(i);
    });
    EXPECT_EQ(threads, std::set<std::thread::id>{caller});
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);

    int calls = 0;
    ParallelFor(0, 20, [&](int) { ++calls; });
    ParallelFor(-4, 20, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ParallelFor, BatchesRunOnThePoolAtTheSameTimeAsTheCaller) {
    // With no pool thread the two batches could not overlap, and the wait below would run out.
    if (engine::ThreadPool::Shared().ThreadCount() < 1) GTEST_SKIP();
    // Each of the two batches waits for the other to begin: only parallel batches get through.
    std::mutex mutex;
    std::condition_variable arrived;
    int inside = 0;
    std::atomic<int> metTheOther{0};
    ParallelFor(2, 1, [&](int) {
        std::unique_lock lock(mutex);
        ++inside;
        arrived.notify_all();
        // Waiting releases the mutex, which lets the second batch in. The count is not lowered
        // again, so the first batch still finds 2 when it wakes, however late that is.
        if (arrived.wait_for(lock, std::chrono::seconds(20), [&] { return inside == 2; })) ++metTheOther;
    });
    EXPECT_EQ(metTheOther.load(), 2);
}

TEST(ParallelFor, TheFirstExceptionReachesTheCallerOnlyAfterEveryRunningBatchEnded) {
    const auto caller = std::this_thread::get_id();
    std::atomic<int> started{0};
    std::atomic<bool> otherEnded{false};
    try {
        ParallelFor(2, 1, [&](int) {
            // Both batches get under way, one on each thread (bounded, so a broken pool cannot hang).
            ++started;
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (started.load() < 2 && std::chrono::steady_clock::now() < limit)
                std::this_thread::yield();
            // Only the caller's batch throws, which leaves the pool's batch as the one to be
            // waited for. If one thread ran both indexes, the loop above would run into its limit
            // and the check of started would fail.
            if (std::this_thread::get_id() == caller) throw std::runtime_error("the caller's batch failed");
            // Still busy when the exception is thrown: the caller has to wait for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            otherEnded = true;
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the caller's batch failed");
        EXPECT_EQ(started.load(), 2);
        EXPECT_TRUE(otherEnded.load()) << "the exception came before the other batch ended";
    }
}

TEST(ParallelFor, BatchesNotBegunWhenTheBodyThrowsAreSkipped) {
    std::atomic<int> ran{0};
    // Every batch throws: after the first failure no new batch begins, so far fewer than all run.
    EXPECT_THROW(ParallelFor(100000, 1,
                             [&](int) {
                                 ++ran;
                                 throw std::logic_error("every index fails");
                             }),
                 std::logic_error);
    EXPECT_GE(ran.load(), 1);
    // A thread stops at its first failure, so the pool's threads and the caller add at most one
    // run each: with 4 pool threads, at most 5 of the 100000.
    EXPECT_LE(ran.load(), static_cast<int>(engine::ThreadPool::Shared().ThreadCount()) + 1);
}

TEST(ThreadPool, CountsEachJobFromItsPostUntilItHasRun) {
    engine::ThreadPool pool(1);
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    pool.Post([&] {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return go; });
    });
    pool.Post([] {});
    // The count is 2 whether or not the worker has already picked up the first job. An ASSERT
    // would leave the test here with the worker still waiting for go.
    EXPECT_EQ(pool.Unfinished(), 2u) << "one running, one queued";
    {
        // Setting go under the mutex keeps the change from falling between the worker's check of
        // it and its sleep, where the notification would be lost.
        std::lock_guard lock(mutex);
        go = true;
    }
    released.notify_all();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pool.Unfinished() > 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    EXPECT_EQ(pool.Unfinished(), 0u);
}

}  // namespace
