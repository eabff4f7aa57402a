/*
 * Checks the map path search on small drawn grids whose paths and costs are worked out by hand,
 * and on larger ones where the plain search in literal::AStar acts as the oracle. Tests build a
 * grid, hand it to Setup with the scores that block, and call FindPath, which gives no value or
 * the cells after the start up to and including the goal. Costs and parents stay in the search
 * object after a call, so tests read them through node() and run several queries on one instance
 * to show that leftovers change no result.
 */
#include "ingame/map/AStar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "LiteralAStar.h"
#include "LogCapture.h"

using engine::Vector2Int;

namespace {

constexpr std::uint8_t kFree = 0;
constexpr std::uint8_t kBlocked = 1;
const std::vector<std::uint8_t> kObstacles{kBlocked};

// Rows of '#' (blocked) and '.', the top row first, as y grows upwards.
Grid2D<std::uint8_t> Parse(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so the list must not be empty and no later row may be
    // longer than the first.
    Grid2D<std::uint8_t> grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    // The last string becomes y 0: with three rows, index 0 lands on y = 3 - 1 - 0 = 2.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t x = 0; x < rows[r].size(); ++x)
            grid(static_cast<int>(x), static_cast<int>(rows.size() - 1 - r)) =
                rows[r][x] == '#' ? kBlocked : kFree;
    return grid;
}

AStar::AStar Search(const Grid2D<std::uint8_t>& grid) {
    AStar::AStar search;
    // Setup has to come before FindPath, since it gives the search its cells; going through this
    // helper keeps that order.
    search.Setup<std::uint8_t>(grid, kObstacles);
    return search;
}

// A template because the two searches have node types of their own; it needs only a range of
// pointers to something with X and Y. Nodes of two instances have different addresses, so paths
// can be compared only by coordinates.
template <class Path>
std::vector<Vector2Int> Cells(const Path& path) {
    std::vector<Vector2Int> cells;
    for (const auto* node : path)
        cells.emplace_back(node->X, node->Y);
    return cells;
}

// Every cell of columns [x0, x1) and rows [y0, y1) holds the same costs and parent (by place) in
// both searches.
void ExpectSameCells(const AStar::AStar& heap, const literal::AStar& oracle, int x0, int x1, int y0, int y1) {
    // A failed ASSERT leaves only this helper and not the test that called it, so a caller has to
    // ask HasFatalFailure() before it goes on.
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            const AStar::Node& found = heap.node(x, y);
            const literal::Node& expected = oracle.node(x, y);
            ASSERT_EQ(found.GCost, expected.GCost) << x << ", " << y;
            ASSERT_EQ(found.HCost, expected.HCost) << x << ", " << y;
            // Both sides must agree on having a parent before the next check dereferences the two
            // pointers.
            ASSERT_EQ(found.Parent != nullptr, expected.Parent != nullptr) << x << ", " << y;
            if (expected.Parent) {
                ASSERT_EQ(Vector2Int(found.Parent->X, found.Parent->Y),
                          Vector2Int(expected.Parent->X, expected.Parent->Y))
                    << x << ", " << y;
            }
        }
}

}  // namespace

TEST(AStarTest, AStartThatIsTheGoalGivesAnEmptyPathAndNotNone) {
    AStar::AStar search = Search(Parse({"...", "..."}));
    const auto path = search.FindPath({1, 1}, {1, 1});
    // No value would mean that the goal cannot be reached; here the search succeeds and there is
    // simply no step to take.
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->empty());
}

TEST(AStarTest, OnAnOpenGridTheSmallerEstimateAndThenTheNeighbourOrderShapeThePath) {
    // Every monotone path to (2, 1) costs 3; the diagonal first has the smaller estimate.
    AStar::AStar search = Search(Parse({".....", ".....", "....."}));
    const auto path = search.FindPath({0, 0}, {2, 1});
    ASSERT_TRUE(path.has_value());
    // From (0, 0) the cell (1, 1) has cost 2 and estimate 1, while (1, 0) has cost 1 and estimate
    // 2. Both total 3, so the smaller estimate decides for the diagonal.
    EXPECT_EQ(Cells(*path), (std::vector<Vector2Int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(search.node(2, 1).GCost, 3);
    // Straight along a row: diagonal detours cost the same, the estimate keeps the row.
    const auto row = search.FindPath({0, 2}, {4, 2});
    ASSERT_TRUE(row.has_value());
    // The first step to (1, 2) totals 1 + 3 = 4, the diagonal to (1, 1) totals 2 + 4 = 6.
    EXPECT_EQ(Cells(*row), (std::vector<Vector2Int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST(AStarTest, ADiagonalStepPassesBetweenTwoBlockedCellsTouchingAtACorner) {
    AStar::AStar search = Search(Parse({
        "##.",
        "#.#",
        ".##",
    }));
    const auto path = search.FindPath({0, 0}, {2, 2});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(Cells(*path), (std::vector<Vector2Int>{{1, 1}, {2, 2}}));
    // A diagonal step costs 2, the same as the two straight steps it replaces, so two of them make
    // 4.
    EXPECT_EQ(search.node(2, 2).GCost, 4);
}

TEST(AStarTest, AnEnclosedGoalGivesNoneAfterEveryReachableCellWasReached) {
    const Grid2D<std::uint8_t> grid = Parse({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    AStar::AStar search = Search(grid);
    // The goal itself is free, but all eight cells around it are blocked, so the search ends only
    // when it runs out of open cells.
    EXPECT_FALSE(search.FindPath({0, 0}, {2, 2}).has_value());
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            // The start is left out because it has no parent, the goal because it is never
            // reached; the other 15 free cells must each have been given one.
            if (grid(x, y) == kFree && !(x == 0 && y == 0) && !(x == 2 && y == 2)) {
                EXPECT_NE(search.node(x, y).Parent, nullptr) << x << ", " << y;
            }
        }
    EXPECT_EQ(search.node(2, 2).Parent, nullptr);
}

TEST(AStarTest, TwoSearchesInARowGiveWhatTheSecondGivesOnAFreshInstance) {
    const Grid2D<std::uint8_t> grid = Parse({
        "..#.....",
        "..#.##..",
        "..#..#..",
        ".....#..",
    });
    AStar::AStar used = Search(grid);
    // This search runs the opposite way first, so that its costs and parents are still in the
    // nodes when the second one starts.
    ASSERT_TRUE(used.FindPath({7, 0}, {0, 3}).has_value());
    const auto second = used.FindPath({0, 0}, {7, 3});
    AStar::AStar fresh = Search(grid);
    const auto alone = fresh.FindPath({0, 0}, {7, 3});
    ASSERT_TRUE(second.has_value() && alone.has_value());
    EXPECT_EQ(Cells(*second), Cells(*alone));
}

TEST(AStarTest, RefusesAGridSideBeyondSixteenBitsAndASearchOutsideTheGrid) {
    AStar::AStar wide;
    // The limit is checked on one side alone: this grid has a single row and is refused for its
    // width.
    EXPECT_THROW(wide.Setup<std::uint8_t>(Grid2D<std::uint8_t>(AStar::AStar::kMaxSide + 1, 1), kObstacles),
                 std::length_error);
    // The capture has to exist before the two searches, as each is expected to log one error with
    // this text while returning no value.
    testsupport::LogCapture log({"leaves the grid"});
    AStar::AStar search = Search(Parse({"..", ".."}));
    EXPECT_FALSE(search.FindPath({0, 0}, {2, 0}).has_value());
    EXPECT_FALSE(search.FindPath({-1, 0}, {1, 1}).has_value());
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 2u);
}

TEST(AStarTest, TheHeapSearchFindsThePathsAndCostsOfTheLiteralSearchOnRandomGrids) {
    // A fixed seed repeats the same run, but the standard leaves open how bernoulli_distribution
    // draws from the generator, so grids may differ between standard libraries. Both searches
    // still see the same grid, and the totals at the end are checked only as lower bounds.
    std::mt19937 random(20240917u);
    int reached = 0, unreached = 0;
    for (int round = 0; round < 400; ++round) {
        const int sizeX = 1 + static_cast<int>(random() % 40);
        const int sizeY = 1 + static_cast<int>(random() % 40);
        const double density = (random() % 50) / 100.0;
        std::bernoulli_distribution blocked(density);
        Grid2D<std::uint8_t> grid(sizeX, sizeY);
        for (int x = 0; x < sizeX; ++x)
            for (int y = 0; y < sizeY; ++y)
                grid(x, y) = blocked(random) ? kBlocked : kFree;
        AStar::AStar heap = Search(grid);
        literal::AStar oracle;
        oracle.Setup<std::uint8_t>(grid, kObstacles);
        // Several searches on the same instances: costs and parents carry over between them.
        for (int query = 0; query < 4; ++query) {
            // Start and goal may fall on blocked cells. The oracle tests only neighbours for being
            // blocked, so a blocked start is still expanded, and a blocked goal is reached only
            // when it is the start.
            const Vector2Int start(static_cast<int>(random() % sizeX), static_cast<int>(random() % sizeY));
            const Vector2Int goal(static_cast<int>(random() % sizeX), static_cast<int>(random() % sizeY));
            SCOPED_TRACE("round " + std::to_string(round) + ", query " + std::to_string(query));
            const auto found = heap.FindPath(start, goal);
            const auto expected = oracle.FindPath(start, goal);
            ASSERT_EQ(found.has_value(), expected.has_value());
            if (!expected) {
                ++unreached;
                continue;
            }
            ++reached;
            ASSERT_EQ(Cells(*found), Cells(*expected));
            EXPECT_EQ(heap.node(goal.x, goal.y).GCost, oracle.node(goal.x, goal.y).GCost);
        }
    }
    // Of the 1600 queries enough must end each way; otherwise the comparisons above could pass
    // without having tried both outcomes.
    EXPECT_GT(reached, 400);
    EXPECT_GT(unreached, 100);
}

TEST(AStarTest, WhereCostsPassSixteenBitsTheSearchReachesTheCellsAndCostsOfTheLiteralSearch) {
    // A pocket of random cells at the far end of a long, otherwise blocked strip, the goals at the
    // other end: the estimates lie around the largest 16-bit cost, so FCosts pass it and wrap to
    // the smallest, outside the three buckets' window. The goal is never reached; every cell of
    // the pocket ends with the oracle's costs and parent.
    constexpr int kSizeX = 16;
    constexpr int kSizeY = 32760;
    constexpr int kPocket = 16;
    std::mt19937 random(20261228u);
    int wrapped = 0;
    for (int round = 0; round < 4; ++round) {
        Grid2D<std::uint8_t> grid(kSizeX, kSizeY, kBlocked);
        std::bernoulli_distribution blocked(0.1 * round);
        for (int x = 0; x < kSizeX; ++x)
            for (int y = kSizeY - kPocket; y < kSizeY; ++y)
                grid(x, y) = blocked(random) ? kBlocked : kFree;
        AStar::AStar heap = Search(grid);
        literal::AStar oracle;
        oracle.Setup<std::uint8_t>(grid, kObstacles);
        for (int query = 0; query < 4; ++query) {
            const Vector2Int start(static_cast<int>(random() % kSizeX),
                                   kSizeY - kPocket + static_cast<int>(random() % kPocket));
            const Vector2Int goal(static_cast<int>(random() % kSizeX), static_cast<int>(random() % 64));
            SCOPED_TRACE("round " + std::to_string(round) + ", query " + std::to_string(query));
            ASSERT_FALSE(heap.FindPath(start, goal).has_value());
            ASSERT_FALSE(oracle.FindPath(start, goal).has_value());
            ExpectSameCells(heap, oracle, 0, kSizeX, kSizeY - kPocket, kSizeY);
            // The helper's ASSERT does not stop this test, so without this check the remaining
            // rounds would go on after a mismatch.
            if (HasFatalFailure()) return;
            for (int x = 0; x < kSizeX; ++x)
                for (int y = kSizeY - kPocket; y < kSizeY; ++y)
                    if (oracle.node(x, y).Parent && oracle.node(x, y).FCost() < 0) ++wrapped;
        }
    }
    // Shows that negative totals really occurred; for example, cost 10 and estimate 32760 add up
    // to 32770, which becomes -32766 in 16 bits.
    EXPECT_GT(wrapped, 100);
}

TEST(AStarTest, SearchesPastTheLastSearchMarkGiveThePathsAndCostsOfTheLiteralSearch) {
    // The 16-bit search marks run out after 32766 searches and every record is cleared: the
    // searches on both sides of that keep the oracle's paths and costs.
    const Grid2D<std::uint8_t> grid = Parse({
        "......",
        ".##.#.",
        "...#..",
        ".#....",
    });
    AStar::AStar heap = Search(grid);
    literal::AStar oracle;
    oracle.Setup<std::uint8_t>(grid, kObstacles);
    const std::pair<Vector2Int, Vector2Int> queries[] = {
        {{0, 0}, {5, 3}}, {{5, 0}, {0, 3}}, {{2, 1}, {5, 1}}, {{0, 3}, {4, 0}}};
    // Going to 32800 leaves 34 searches after the marks run out, so each of the four queries runs
    // several times on the cleared records.
    for (int search = 0; search < 32800; ++search) {
        const auto& [start, goal] = queries[search % 4];
        const auto found = heap.FindPath(start, goal);
        const auto expected = oracle.FindPath(start, goal);
        ASSERT_TRUE(found.has_value() && expected.has_value()) << "search " << search;
        ASSERT_EQ(Cells(*found), Cells(*expected)) << "search " << search;
        ASSERT_EQ(heap.node(goal.x, goal.y).GCost, oracle.node(goal.x, goal.y).GCost) << "search " << search;
    }
}
