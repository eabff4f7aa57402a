/*
 * Checks the list helpers that use a vector as a first-in, first-out queue and that return a
 * shuffled copy of a container. Shuffled output is random, so the tests look at what holds for any
 * order, or draw until each order has turned up.
 */
#include "core/collections/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/errors/StandardErrors.h"

namespace {

TEST(ListExtensionsTest, TheListWorksAsAQueue) {
    std::vector<std::string> queue;
    ListExtensions::Enqueue(queue, "a");
    ListExtensions::Enqueue(queue, std::string("b"));
    EXPECT_EQ(ListExtensions::Peek(queue), "a");
    EXPECT_EQ(queue.size(), 2u) << "peek removes nothing";
    EXPECT_EQ(ListExtensions::Dequeue(queue), "a");
    EXPECT_EQ(ListExtensions::Dequeue(queue), "b");
    EXPECT_TRUE(queue.empty());
    EXPECT_THROW(ListExtensions::Dequeue(queue), ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::Peek(queue), ArgumentOutOfRangeException);

    // unique_ptr cannot be copied, so this compiles only if elements are moved both in and out.
    std::vector<std::unique_ptr<int>> owners;
    ListExtensions::Enqueue(owners, std::make_unique<int>(4));
    EXPECT_EQ(*ListExtensions::Dequeue(owners), 4) << "move-only elements";
}

TEST(ListExtensionsTest, ShuffleReturnsAPermutationAndLeavesTheSourceAlone) {
    const std::list<int> source{5, 1, 4, 1, 3};
    std::vector<int> shuffled = ListExtensions::Shuffle(source);
    EXPECT_EQ(source, (std::list<int>{5, 1, 4, 1, 3}));
    // Sorting removes the random order, so the comparison checks that each element, including the
    // repeated 1, survived the right number of times.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 1, 3, 4, 5}));

    EXPECT_TRUE(ListExtensions::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(ListExtensions::Shuffle(std::array<int, 1>{9}), std::vector<int>{9});
}

TEST(ListExtensionsTest, ShuffleReachesEveryOrderIncludingTheOriginalOne) {
    // Each draw is uniform over the 6 orders of 3 elements; 600 draws miss one with a chance
    // below 1e-46. A swap loop that never leaves an element in place would never give {0, 1, 2}.
    const std::vector<int> source{0, 1, 2};
    std::set<std::vector<int>> seen;
    // Ends as soon as all 6 orders are seen; the 600 draws are only the upper limit.
    for (int i = 0; i < 600 && seen.size() < 6; ++i)
        seen.insert(ListExtensions::Shuffle(source));
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
