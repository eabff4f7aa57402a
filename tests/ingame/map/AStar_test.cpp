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
    Grid2D<std::uint8_t> grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t x = 0; x < rows[r].size(); ++x)
            grid(static_cast<int>(x), static_cast<int>(rows.size() - 1 - r)) =
                rows[r][x] == '#' ? kBlocked : kFree;
    return grid;
}

AStar::AStar Search(const Grid2D<std::uint8_t>& grid) {
    AStar::AStar search;
    search.Setup<std::uint8_t>(grid, kObstacles);
    return search;
}

template <class Path>
std::vector<Vector2Int> Cells(const Path& path) {
    std::vector<Vector2Int> cells;
    for (const auto* node : path)
        cells.emplace_back(node->X, node->Y);
    return cells;
}

}  // namespace

TEST(AStarTest, AStartThatIsTheGoalGivesAnEmptyPathAndNotNone) {
    AStar::AStar search = Search(Parse({"...", "..."}));
    const auto path = search.FindPath({1, 1}, {1, 1});
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->empty());
}

TEST(AStarTest, OnAnOpenGridTheSmallerEstimateAndThenTheNeighbourOrderShapeThePath) {
    // Every monotone path to (2, 1) costs 3; the diagonal first has the smaller estimate.
    AStar::AStar search = Search(Parse({".....", ".....", "....."}));
    const auto path = search.FindPath({0, 0}, {2, 1});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(Cells(*path), (std::vector<Vector2Int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(search.node(2, 1).GCost, 3);
    // Straight along a row: diagonal detours cost the same, the estimate keeps the row.
    const auto row = search.FindPath({0, 2}, {4, 2});
    ASSERT_TRUE(row.has_value());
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
    EXPECT_FALSE(search.FindPath({0, 0}, {2, 2}).has_value());
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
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
    ASSERT_TRUE(used.FindPath({7, 0}, {0, 3}).has_value());
    const auto second = used.FindPath({0, 0}, {7, 3});
    AStar::AStar fresh = Search(grid);
    const auto alone = fresh.FindPath({0, 0}, {7, 3});
    ASSERT_TRUE(second.has_value() && alone.has_value());
    EXPECT_EQ(Cells(*second), Cells(*alone));
}

TEST(AStarTest, RefusesAGridSideBeyondSixteenBitsAndASearchOutsideTheGrid) {
    AStar::AStar wide;
    EXPECT_THROW(wide.Setup<std::uint8_t>(Grid2D<std::uint8_t>(AStar::AStar::kMaxSide + 1, 1), kObstacles),
                 std::length_error);
    testsupport::LogCapture log({"leaves the grid"});
    AStar::AStar search = Search(Parse({"..", ".."}));
    EXPECT_FALSE(search.FindPath({0, 0}, {2, 0}).has_value());
    EXPECT_FALSE(search.FindPath({-1, 0}, {1, 1}).has_value());
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 2u);
}

TEST(AStarTest, TheHeapSearchFindsThePathsAndCostsOfTheLiteralSearchOnRandomGrids) {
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
    EXPECT_GT(reached, 400);
    EXPECT_GT(unreached, 100);
}
