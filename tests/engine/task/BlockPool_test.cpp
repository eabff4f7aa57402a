/*
 * Checks that memory blocks given back to the pool serve later requests of the same size class,
 * and that coroutine frames, cancellation states, links and completion source states draw on that
 * pool. Results are read as differences in FreeBlockCount around an action, so blocks left over
 * from earlier work do not matter to them. Where an exact drop is expected, the same work runs
 * once beforehand so that the pool holds the blocks needed. The last test turns to which parents a
 * linked source listens to after assignment and move.
 */
#include "engine/task/BlockPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SchedulerFixture.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using engine::detail::FreeBlockCount;
using engine::detail::GiveBlock;
using engine::detail::TakeBlock;
using tasktest::SchedulerTest;

namespace {

TEST(BlockPoolTest, ABlockGivenBackIsTakenAgainByTheNextRequestOfItsClass) {
    // 40 and 60 bytes share the class of 64; 70 takes the next one.
    void* first = TakeBlock(40);
    ASSERT_NE(first, nullptr);
    // Counted while the block is out, so giving it back must raise the number by exactly one.
    const std::size_t freeBefore = FreeBlockCount();
    GiveBlock(first, 40);
    EXPECT_EQ(FreeBlockCount(), freeBefore + 1);
    void* larger = TakeBlock(70);
    EXPECT_NE(larger, first) << "a block of another class is not handed out";
    void* again = TakeBlock(60);
    EXPECT_EQ(again, first);
    EXPECT_EQ(FreeBlockCount(), freeBefore);
    // The block was first taken as 40 bytes and goes back as 60; both sizes lead to the class of
    // 64, so it returns to the same free blocks.
    GiveBlock(again, 60);
    GiveBlock(larger, 70);
}

TEST(BlockPoolTest, BlocksAboveTheLargestClassGoToTheHeapAndAreNotKept) {
    const std::size_t freeBefore = FreeBlockCount();
    // One byte past the limit is the smallest size the pool refuses; a pooled block would raise
    // the count when given back.
    void* big = TakeBlock(engine::detail::kLargestPooled + 1);
    ASSERT_NE(big, nullptr);
    GiveBlock(big, engine::detail::kLargestPooled + 1);
    EXPECT_EQ(FreeBlockCount(), freeBefore);
}

TEST(BlockPoolTest, AThreadKeepsAtMostItsShareOfFreeBlocksPerClass) {
    std::vector<void*> taken;
    // All blocks are held at the same time. Giving each one back before taking the next would pass
    // a single block around and never reach the limit.
    for (std::size_t i = 0; i < engine::detail::kKeptPerClass + 10; ++i)
        taken.push_back(TakeBlock(2000));
    const std::size_t freeBefore = FreeBlockCount();
    for (void* block : taken)
        GiveBlock(block, 2000);
    // Of the kKeptPerClass + 10 blocks given back, at least ten must therefore have left the pool.
    EXPECT_LE(FreeBlockCount() - freeBefore, engine::detail::kKeptPerClass);
    // What the class kept is handed out again.
    std::vector<void*> again;
    for (std::size_t i = 0; i < 10; ++i)
        again.push_back(TakeBlock(2000));
    for (void* block : again)
        GiveBlock(block, 2000);
}

// The yield suspends the coroutine until an Update pass, so a test can count blocks while it is
// still running.
Task<int> Twice(int value) {
    co_await Yield(PlayerLoopTiming::Update);
    co_return 2 * value;
}

TEST_F(SchedulerTest, AFinishedCoroutineFrameIsTakenAgainByTheNextCoroutineOfItsSize) {
    // Warm: the first coroutine's frame comes from the heap, then waits in the pool.
    {
        Task<int> warm = Twice(1);
        Pass(PlayerLoopTiming::Update);
        ASSERT_TRUE(warm.IsCompleted());
    }
    // Read after the scope of warm has closed, so that its frame is back in the pool and free for
    // next.
    const std::size_t warmFree = FreeBlockCount();
    Task<int> next = Twice(2);
    EXPECT_EQ(FreeBlockCount(), warmFree - 1) << "the running coroutine holds a pooled block";
    Pass(PlayerLoopTiming::Update);
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.GetResult(), 4);
    // Assigning an empty Task drops the finished one here rather than at the end of the test, so
    // the return of its block can be counted.
    next = Task<int>();
    EXPECT_EQ(FreeBlockCount(), warmFree) << "and gives it back when it goes";
}

TEST(BlockPoolTest, CancellationStatesAndLinksComeFromThePoolOnceWarm) {
    CancellationTokenSource parent;
    {
        // Leaves a block for a state, a link and a completion source state in the pool when the
        // scope ends. The parent lives outside both scopes, so its own state does not disturb the
        // counts.
        CancellationTokenSource warm = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        CompletionSource<void> warmSource;
    }
    const std::size_t warmFree = FreeBlockCount();
    {
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        EXPECT_EQ(FreeBlockCount(), warmFree - 2) << "its state and its link";
        CompletionSource<void> source;
        EXPECT_EQ(FreeBlockCount(), warmFree - 3) << "a completion source's state too";
    }
    EXPECT_EQ(FreeBlockCount(), warmFree);
}

TEST(CancellationLinksTest, ASourceMadeAnewLetsGoOfItsOldParentsAndAMovedOneKeepsThem) {
    CancellationTokenSource first;
    CancellationTokenSource second;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({first.Token()});
    const CancellationToken oldToken = linked.Token();
    // oldToken still refers to the state that this assignment drops, which lets the test see that
    // first.Cancel() no longer reaches it.
    linked = CancellationTokenSource::CreateLinkedTokenSource({second.Token()});
    first.Cancel();
    EXPECT_FALSE(oldToken.IsCancellationRequested()) << "the old state no longer listens to its parent";
    EXPECT_FALSE(linked.IsCancellationRequested());

    CancellationTokenSource moved(std::move(linked));
    second.Cancel();
    EXPECT_TRUE(moved.IsCancellationRequested()) << "a moved source keeps its links";

    // A source linked to several parents ends with the first of them, once.
    CancellationTokenSource a, b, c;
    // None() stands before b, the parent that cancels first, so a token without a source must not
    // keep the later ones from being linked.
    std::vector<CancellationToken> parents = {a.Token(), CancellationToken::None(), b.Token(), c.Token()};
    CancellationTokenSource many = CancellationTokenSource::CreateLinkedTokenSource(parents);
    int ended = 0;
    CancellationRegistration registration(many.Token(), [&] { ++ended; });
    b.Cancel();
    // many has already ended through b; if each parent ran the registration again, ended would be
    // 2.
    a.Cancel();
    EXPECT_EQ(ended, 1);
}

}  // namespace
