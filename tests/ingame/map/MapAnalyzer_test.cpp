/*
 * Builds small tile maps from rows of characters, analyses them with MapAnalyzer::Setup and checks
 * its answers about walkable ground, bounds, routes, nearby positions and item drops. Expected
 * values are worked out from the drawn cells and the place of the map, so three kinds of
 * coordinates have to be kept apart: world positions, cells, and grid indexes that count from the
 * lowest cell. Setup comes before the queries, and the map object has to stay alive with them,
 * since world answers follow its present position. The last test covers maps that Setup refuses
 * with a MapLoadError.
 */
#include "ingame/map/MapAnalyzer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "ingame/core/MyRandom.h"

using namespace engine;
using Kind = MapAnalyzer::WallKind;
using Stop = MapAnalyzer::AStarStopReason;

namespace {

// Cells x -1..7, y -1..6 ('#' walls): a room x 0..3, y 0..5 over a hall x 0..6, y 0..1, and the
// floor x 5..6, y 3..4 walled off from both.
const std::vector<std::string> kRooms = {
    "#########",  // y 6
    "#....####",  // y 5
    "#....#..#",  // y 4
    "#....#..#",  // y 3
    "#....####",  // y 2
    "#.......#",  // y 1
    "#.......#",  // y 0
    "#########",  // y -1
};
// Away from the origin, a query that confused world and cell coordinates would give a wrong
// answer: cell (1, 1) has its centre at (11.5, 101.5).
const Vector3 kRoomsAt(10.0f, 100.0f, 0.0f);

// Two rooms of 3 x 3 (x 0..2 and 6..8, y 0..2) joined by a corridor at y 1.
const std::vector<std::string> kCorridor = {
    "###########",  // y 3
    "#...###...#",  // y 2
    "#.........#",  // y 1
    "#...###...#",  // y 0
    "###########",  // y -1
};
// Only y is shifted here, so world x and cell x have the same whole part.
const Vector3 kCorridorAt(0.0f, 200.0f, 0.0f);

// The world point at the centre of a cell of a map placed at `at`.
Vector3 Centre(Vector3 at, int x, int y) {
    // The z of the map's place is dropped and the result lies at z 0.
    return Vector3(at.x + x + 0.5f, at.y + y + 0.5f, 0.0f);
}

// Sum of the step costs along a route from `from` (grid distance |dx| + |dy| per step, each step
// to one of the eight neighbours).
int RouteCost(Vector3 from, const std::vector<Vector3>& route) {
    int cost = 0;
    for (const Vector3& point : route) {
        // The conversion cuts off fractions, so the start has to be a lower left cell corner like
        // the points of the route; a cell centre would distort the first step.
        const int dx = std::abs(static_cast<int>(point.x - from.x));
        const int dy = std::abs(static_cast<int>(point.y - from.y));
        // A non-fatal check, since gtest's fatal ones cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "a step from " << from << " to " << point;
        cost += dx + dy;
        // Each step is measured from the point before it, not from the start of the route.
        from = point;
    }
    return cost;
}

// Draws the scripted indexes, recording the counts it was asked for.
struct ScriptedRandom {
    std::vector<int> picks;
    std::vector<int> counts;
    int Range(int min, int max) {
        EXPECT_EQ(min, 0);
        counts.push_back(max);
        // The pick is not held against max, so a script must contain only indexes below the count
        // it will be asked for.
        const int pick = picks.empty() ? 0 : picks.front();
        if (!picks.empty()) picks.erase(picks.begin());
        return pick;
    }
};

class MapAnalyzerTest : public maptest::MapTest {
  protected:
    // Hands out the fixture's own analyzer, so a second call within one test would replace the
    // first analysis behind the same reference.
    MapAnalyzer& Analyze(GameObject* map) {
        analyzer_.Setup(*map);
        return analyzer_;
    }
    MapAnalyzer analyzer_;
};

}  // namespace

TEST_F(MapAnalyzerTest, TheGroundFilledFromTheOriginIsWhereEachKindWalksOnItsOwnGrid) {
    GameObject* map = Map(kRooms, {-1, -1}, kRoomsAt);
    // A single ditch tile on cell (2, 4), in the middle of the room, where all eight neighbours
    // are ground.
    Layer(map, "ditch", {"#"}, {2, 4});
    // A ditch whose collider is disabled, and one whose object is inactive, block nobody.
    Layer(map, "ditchOff", {"#"}, {1, 1})->GetComponent<TilemapCollider2D>()->SetEnabled(false);
    Layer(map, "ditchAway", {"#"}, {1, 2})->SetActive(false);
    // The last argument leaves this layer without a collider, so its tile must not change who can
    // walk on cell (2, 2).
    Layer(map, "floor", {"#"}, {2, 2}, false);
    MapAnalyzer& analyzer = Analyze(map);

    const struct {
        int x, y;
        // The columns differ on purpose-built cells: a ditch stops the player but neither enemy
        // grid, while a wall next to the cell stops only the boss grid, which needs all eight
        // neighbours on the ground.
        bool player, common, boss, spawnable;
        const char* what;
    } cases[] = {
        {1, 1, true, true, true, true, "inside the room, all eight neighbours on the ground"},
        {2, 2, true, true, true, true, "a tile without collider, on a map without one"},
        {1, 2, true, true, true, true, "under the inactive ditch"},
        {0, 2, true, true, false, true, "next to the outer wall"},
        {5, 1, true, true, false, true, "in the hall under the walled-off floor"},
        {2, 4, false, true, true, false, "the ditch"},
        {5, 3, false, false, false, false, "walled-off floor"},
        {-1, 0, false, false, false, false, "the outer wall"},
        {4, 3, false, false, false, false, "the wall between room and walled-off floor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 at = Centre(kRoomsAt, c.x, c.y);
        EXPECT_EQ(analyzer.IsWalkablePosition(at, Kind::WallAndDitch), c.player);
        // In every case listed here, None gives the same answer as WallAndDitch.
        EXPECT_EQ(analyzer.IsWalkablePosition(at, Kind::None), c.player);
        EXPECT_EQ(analyzer.IsWalkablePosition(at, Kind::WallOnly), c.common);
        EXPECT_EQ(analyzer.IsWalkablePosition(at, Kind::ThickWallAndDitch), c.boss);
        // IsSpawnable takes a position relative to the map, so the place of the map is subtracted
        // first.
        EXPECT_EQ(analyzer.IsSpawnable(at - kRoomsAt), c.spawnable);
        const Vector3Int index = analyzer.GetCheckGridPosision(at);
        // The lowest cell is (-1, -1), so an index is the cell plus one on both axes: cell (2, 4)
        // has index (3, 5).
        EXPECT_EQ(index, Vector3Int(c.x + 1, c.y + 1, 0));
        EXPECT_EQ(analyzer.GetCheckGridScore(index),
                  c.player ? MapAnalyzer::MapScoreKind::Walkable : MapAnalyzer::MapScoreKind::Wall);
        EXPECT_EQ(analyzer.IsWalkableForPlayer(Vector2Int(index.x, index.y)), c.player);
    }
    // The map is nine cells wide and its indexes run from 0 to 8.
    EXPECT_EQ(analyzer.GetCheckGridScore({9, 0, 0}), MapAnalyzer::MapScoreKind::None) << "beyond the grid";
    EXPECT_FALSE(analyzer.IsWalkablePosition(Centre(kRoomsAt, 2, -3), Kind::WallAndDitch)) << "off the map";
    EXPECT_FALSE(analyzer.IsInBoundsByPosition(Centre(kRoomsAt, 2, -3)));
    EXPECT_TRUE(analyzer.IsInBoundsByPosition(Centre(kRoomsAt, 2, 2)));
    // This score separates the two groups: a player may walk there and an enemy may not.
    EXPECT_TRUE(MapAnalyzer::IsPlayerWalkableScoreKind(MapAnalyzer::MapScoreKind::WalkableWithoutEnemy));
    EXPECT_FALSE(MapAnalyzer::IsEnemyWalkableScoreKind(MapAnalyzer::MapScoreKind::WalkableWithoutEnemy));
}

TEST_F(MapAnalyzerTest, APositionOnTheMaximumEdgeIsInBoundsButOnNoCell) {
    MapAnalyzer& analyzer = Analyze(Map(kRooms, {-1, -1}, kRoomsAt));
    // Cells reach x 8 and y 7 (exclusive): the edge itself is in bounds, its index one past.
    const Vector3 edge(kRoomsAt.x + 8.0f, kRoomsAt.y + 1.5f, 0.0f);
    EXPECT_TRUE(analyzer.IsInBoundsByPosition(edge));
    EXPECT_FALSE(analyzer.IsWalkablePosition(edge, Kind::WallAndDitch));
    EXPECT_FALSE(analyzer.IsSpawnable(edge - kRoomsAt));
    std::vector<Vector3> route;
    // The edge counts as in bounds, so the refusal names ground that is not walkable and not a
    // start out of range.
    EXPECT_EQ(analyzer.CalcPlayerAStarRoute(edge, Centre(kRoomsAt, 1, 1), route),
              Stop::StartPositionNotWalkable);
    // This query takes a cell and not a position; the last column is x 7.
    EXPECT_EQ(analyzer.GetMapItemPlacementInfo(8, 1), MapAnalyzer::MapItemPlacementInfo::Outside);
}

TEST_F(MapAnalyzerTest, TheBoundsQueriesSpanThePlayerWalkableCells) {
    GameObject* map = Map(kRooms, {-1, -1}, kRoomsAt);
    MapAnalyzer& analyzer = Analyze(map);
    EXPECT_EQ(analyzer.GetMapCellBounds(), BoundsInt({-1, -1, 0}, {9, 8, 1}));
    // Walkable cells run from (0, 0) to (6, 5): the size is the distance, not the count.
    EXPECT_EQ(analyzer.GetPlayerWalkableCellBounds(), BoundsInt({0, 0, 0}, {6, 5, 0}));
    const Bounds centres = analyzer.GetPlayerWakableGridCenterCellBounds();
    // Centres run from (0.5, 0.5) to (6.5, 5.5), which puts the middle at (3.5, 3.0) in map
    // coordinates.
    EXPECT_EQ(centres.center, Vector3(3.5f, 3.0f, 0.0f));
    EXPECT_EQ(centres.extents, Vector3(3.0f, 2.5f, 0.0f));
    const Bounds global = analyzer.GetWalkableGlobalBounds();
    // These bounds span the lower left corners, from (10, 100) to (16, 105), so the middle lies
    // half a cell below that of the cell centres.
    EXPECT_EQ(global.center, Vector3(13.0f, 102.5f, 0.0f));
    EXPECT_EQ(global.extents, Vector3(3.0f, 2.5f, 0.0f));

    // The rectangle reaches the far edges of the outermost cells, less the offset.
    EXPECT_EQ(analyzer.ClampPositionToMapBounds({5.0f, 200.0f, 7.0f}, 0.5f), Vector3(10.5f, 105.5f, 7.0f));
    EXPECT_EQ(analyzer.ClampPositionToMapBounds({12.0f, 103.0f, 7.0f}, 0.5f), Vector3(12.0f, 103.0f, 7.0f));
    EXPECT_EQ(analyzer.AdjustPositionWithinBounds({17.0f, 100.25f, -1.0f}, 0.5f),
              Vector3(16.5f, 100.5f, -1.0f));
    // With an offset of 4 the ends cross (x from 14 to 13): between them the clamp takes the low
    // end, the adjustment the high one; beyond both they agree.
    EXPECT_EQ(analyzer.ClampPositionToMapBounds({13.5f, 102.0f, 0.0f}, 4.0f).x, 14.0f);
    EXPECT_EQ(analyzer.AdjustPositionWithinBounds({13.5f, 102.0f, 0.0f}, 4.0f).x, 13.0f);
    EXPECT_EQ(analyzer.ClampPositionToMapBounds({20.0f, 102.0f, 0.0f}, 4.0f).x, 13.0f);
    EXPECT_EQ(analyzer.AdjustPositionWithinBounds({20.0f, 102.0f, 0.0f}, 4.0f).x, 13.0f);
    // The rectangle follows the map object where it is now.
    map->transform()->SetPosition(kRoomsAt + Vector3(1.0f, 0.0f, 0.0f));
    // The low end is now 11 + 0.5, without a second Setup.
    EXPECT_EQ(analyzer.ClampPositionToMapBounds({5.0f, 103.0f, 0.0f}, 0.5f).x, 11.5f);
}

TEST_F(MapAnalyzerTest, AMapMovedAfterItsAnalysisAnswersWorldQueriesAtItsNewPlace) {
    GameObject* map = Map(kRooms, {-1, -1}, {});
    MapAnalyzer& analyzer = Analyze(map);
    // The map manager places each map after creating it; the grids stay, the answers move.
    map->transform()->SetPosition(kRoomsAt);
    const struct {
        Vector2Int cell;
        bool player, inBounds;
    } cells[] = {
        {{1, 4}, true, true},     // the room
        {{5, 1}, true, true},     // the hall
        {{4, 4}, false, true},    // the wall between room and floor
        {{-3, 2}, false, false},  // off the map
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(::testing::PrintToString(c.cell));
        const Vector3 at = Centre(kRoomsAt, c.cell.x, c.cell.y);
        EXPECT_EQ(analyzer.IsWalkablePosition(at, Kind::WallAndDitch), c.player);
        EXPECT_EQ(analyzer.IsInBoundsByPosition(at), c.inBounds);
        if (c.inBounds) {
            // Only asked for cells inside the map; the index is the same as it would be had the
            // map never moved.
            EXPECT_EQ(analyzer.GetCheckGridPosision(at), Vector3Int(c.cell.x + 1, c.cell.y + 1, 0));
        }
        // The same point of the place the map was analysed at is off the map now.
        EXPECT_FALSE(analyzer.IsInBoundsByPosition(Centre({}, c.cell.x, c.cell.y)));
    }
    // The cell to the left, (3, 4), is walkable too, so this result also fixes that the upper left
    // point is tried before the left one.
    EXPECT_EQ(analyzer.SearchNearbyWalkablePosition(Centre(kRoomsAt, 4, 4), 1.0f, Kind::WallAndDitch),
              Centre(kRoomsAt, 3, 5));
    EXPECT_EQ(analyzer.GetWalkableGlobalBounds().center, Vector3(13.0f, 102.5f, 0.0f));
    EXPECT_EQ(analyzer.GetWalkableBoundsInScreen().center, Vector3(13.0f, 102.5f, 0.0f));
    EXPECT_EQ(analyzer.ClampPositionToMapBounds({5.0f, 200.0f, 7.0f}, 0.5f), Vector3(10.5f, 105.5f, 7.0f));
    std::vector<Vector3> route;
    ASSERT_EQ(analyzer.CalcPlayerAStarRoute(Centre(kRoomsAt, 0, 0), Centre(kRoomsAt, 2, 0), route),
              Stop::None);
    // The start's corner (10, 100) is not part of the route.
    EXPECT_EQ(route, (std::vector<Vector3>{{11.0f, 100.0f, 0.0f}, {12.0f, 100.0f, 0.0f}}));
}

TEST_F(MapAnalyzerTest, TheWalkableBoundsInTheScreenAreTheWalkableCellsTheMainCameraShows) {
    MapAnalyzer& analyzer = Analyze(Map(kRooms, {-1, -1}, kRoomsAt));
    // Without a camera nothing cuts the walkable cells.
    const Bounds all = analyzer.GetWalkableBoundsInScreen();
    EXPECT_EQ(all.center, Vector3(13.0f, 102.5f, 0.0f));
    EXPECT_EQ(all.extents, Vector3(3.0f, 2.5f, 0.0f));

    // The resolution belongs to the whole program and would outlive this test, so it is kept here
    // and put back as soon as the bounds have been read.
    const Resolution previous = Screen::currentResolution();
    Screen::SetResolution(540, 1100, FullScreenMode::Windowed, 60, 1);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({13.0f, 102.0f, -10.0f});
    // 100 pixels a unit: the screen shows x 10.3 .. 15.7 and y 96.5 .. 107.5, cells 0 .. 5 in x.
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5.5f);
    const Bounds shown = analyzer.GetWalkableBoundsInScreen();
    Screen::SetResolution(previous.width, previous.height, FullScreenMode::Windowed, 60, 1);
    // Cells shown only in part count: 10.3 falls in cell 0 and 15.7 in cell 5. Their corners, 10
    // and 15, give the middle 12.5 and the half width 2.5.
    EXPECT_EQ(shown.center, Vector3(12.5f, 102.5f, 0.0f));
    EXPECT_EQ(shown.extents, Vector3(2.5f, 2.5f, 0.0f));
}

TEST_F(MapAnalyzerTest, RoutesAreTheLowerLeftCornersOfTheCellsAfterTheStartAndEachRefusalHasItsReason) {
    MapAnalyzer& analyzer = Analyze(Map(kCorridor, {-1, -1}, kCorridorAt));
    // Starts with a point that belongs to no route, to show that old contents are replaced and not
    // added to.
    std::vector<Vector3> route{Vector3(9.0f, 9.0f, 9.0f)};
    // The goal is given off centre and with a z of 3; it still means cell (8, 1), and the route
    // comes back at z 0.
    ASSERT_EQ(analyzer.CalcPlayerAStarRoute(Centre(kCorridorAt, 0, 1), {8.9f, 201.1f, 3.0f}, route),
              Stop::None);
    std::vector<Vector3> expected;
    for (int x = 1; x <= 8; ++x)
        expected.emplace_back(static_cast<float>(x), 201.0f, 0.0f);
    EXPECT_EQ(route, expected);

    const struct {
        Vector3 start, goal;
        // Each pair of positions is asked once for a player and once for an enemy, and the reasons
        // differ only where enemies are led to way points first.
        Stop player, enemy;
        const char* what;
    } cases[] = {
        {{-5.0f, 201.5f, 0.0f},
         Centre(kCorridorAt, 1, 1),
         Stop::StartPositonOutOfRange,
         Stop::StartPositonOutOfRange,
         "start off the map"},
        {Centre(kCorridorAt, 1, 1),
         {1.5f, 250.0f, 0.0f},
         Stop::GoalPositionOutOfRange,
         Stop::GoalPositionOutOfRange,
         "goal off the map"},
        {{0.2f, 201.2f, 0.0f},
         {0.9f, 201.9f, 5.0f},
         Stop::SameStartAndGoal,
         Stop::SameStartAndGoal,
         "one cell"},
        {Centre(kCorridorAt, -1, 1), Centre(kCorridorAt, 1, 1), Stop::StartPositionNotWalkable,
         Stop::StartPositionNotWalkable, "start in the wall"},
        {Centre(kCorridorAt, 1, 1), Centre(kCorridorAt, 4, 2), Stop::GoalPositionNotWalkable,
         Stop::GoalPositionNotWalkable, "goal in the wall"},
        // The corridor's cells lead enemies to the way point (1, 1), which only reaches itself.
        {Centre(kCorridorAt, 3, 1), Centre(kCorridorAt, 1, 1), Stop::None, Stop::None,
         "enemy start and goal become one way point"},
        {Centre(kCorridorAt, 1, 1), Centre(kCorridorAt, 7, 1), Stop::None, Stop::GoalWasNotReached,
         "the corridor is too narrow for enemies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A leftover point makes the emptiness checks meaningful, since a call that did not touch
        // the route would leave one entry.
        route.assign(1, Vector3::one);
        EXPECT_EQ(analyzer.CalcPlayerAStarRoute(c.start, c.goal, route), c.player);
        EXPECT_EQ(route.empty(), c.player != Stop::None);
        route.assign(1, Vector3::one);
        EXPECT_EQ(analyzer.CalcEnemyAStarRoute(c.start, c.goal, route), c.enemy);
        // Holds even for the case with Stop::None: cells (3, 1) and (1, 1) differ, so it is not
        // SameStartAndGoal, yet both lead to way point (1, 1) and no step remains.
        EXPECT_TRUE(route.empty());
    }
}

TEST_F(MapAnalyzerTest, EnemyRoutesRunFromTheWayPointOfACellNextToAWallOverTheBossGrid) {
    MapAnalyzer& analyzer = Analyze(Map(kRooms, {-1, -1}, kRoomsAt));
    // (5, 1) lies in the hall, next to walls: its way point is (2, 1), found through the hall.
    std::vector<Vector3> route;
    // Cells with all eight neighbours on the ground are x 1 to 2 and y 1 to 4, so neither (4, 1)
    // nor (3, 1) on the way from (5, 1) can be the way point.
    ASSERT_EQ(analyzer.CalcEnemyAStarRoute(Centre(kRoomsAt, 5, 1), Centre(kRoomsAt, 1, 4), route),
              Stop::None);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), Vector3(11.0f, 104.0f, 0.0f));
    // From way point (2, 1) to (1, 4) is one column and three rows, so the cost is 4 whichever of
    // the equally cheap paths is taken.
    EXPECT_EQ(RouteCost(Vector3(12.0f, 101.0f, 0.0f), route), 4);
    for (const Vector3& point : route)
        EXPECT_TRUE(analyzer.IsWalkablePosition(point + Vector3(0.5f, 0.5f, 0.0f), Kind::ThickWallAndDitch))
            << point;
    // A goal next to a wall is moved to its way point as well: (0, 5) leads to (1, 4).
    ASSERT_EQ(analyzer.CalcEnemyAStarRoute(Centre(kRoomsAt, 1, 1), Centre(kRoomsAt, 0, 5), route),
              Stop::None);
    EXPECT_EQ(route.back(), Vector3(11.0f, 104.0f, 0.0f));
}

TEST_F(MapAnalyzerTest, GroundWhereNoCellHasAllItsNeighboursGivesEnemiesNoWayPoints) {
    MapAnalyzer& analyzer = Analyze(Map({"######", "#....#", "#....#", "######"}));
    std::vector<Vector3> route;
    // The start is ground, but with only two rows of it no cell can be a way point, and the
    // enemy's start is refused for that reason.
    EXPECT_EQ(analyzer.CalcEnemyAStarRoute({0.5f, 0.5f, 0.0f}, {3.5f, 1.5f, 0.0f}, route),
              Stop::StartPositionNotWalkable);
    EXPECT_EQ(analyzer.CalcPlayerAStarRoute({0.5f, 0.5f, 0.0f}, {3.5f, 1.5f, 0.0f}, route), Stop::None);
    // The goal is three columns and one row away, and one diagonal step covers the row, so three
    // points are enough.
    EXPECT_EQ(route.size(), 3u);
}

TEST_F(MapAnalyzerTest, TheNearbySearchTakesTheFirstWalkablePointOfTheRingsInTheirOrder) {
    // Open ground x 0..12, y 0..12 under a ditch that leaves only the listed cells to players.
    const Vector3 p(6.5f, 6.5f, 2.0f);
    const struct {
        // The pairs fix the order within a ring: below comes before left, upper left before lower
        // left, and left before right. The point's own cell, (6, 6), is not tried.
        std::vector<Vector2Int> open;
        // The distance between neighbouring points and between rings. With 0.5 the second ring
        // reaches one cell away, and its first point inside cell (6, 5) is (6.0, 5.5), so results
        // are not moved to cell centres.
        float radius;
        // No value when the rings run out: with radius 1, cells five away such as (1, 11) are
        // found, while (0, 6) and (12, 12), six away, are not.
        std::optional<Vector3> found;
    } cases[] = {
        {{{6, 5}, {5, 6}}, 1.0f, Vector3(6.5f, 5.5f, 2.0f)},
        {{{7, 7}, {5, 5}}, 1.0f, Vector3(5.5f, 5.5f, 2.0f)},
        {{{5, 5}, {5, 7}}, 1.0f, Vector3(5.5f, 7.5f, 2.0f)},
        {{{7, 6}, {5, 6}}, 1.0f, Vector3(5.5f, 6.5f, 2.0f)},
        {{{7, 6}, {6, 5}, {7, 5}}, 1.0f, Vector3(6.5f, 5.5f, 2.0f)},
        {{{6, 6}}, 1.0f, std::nullopt},
        {{{1, 11}}, 1.0f, Vector3(1.5f, 11.5f, 2.0f)},
        {{{11, 4}}, 1.0f, Vector3(11.5f, 4.5f, 2.0f)},
        {{{0, 6}, {12, 12}}, 1.0f, std::nullopt},
        {{{6, 5}}, 0.5f, Vector3(6.0f, 5.5f, 2.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.open));
        GameObject* map = Map(Rows(13, 13, '.'), {0, 0});
        Layer(map, "ditch", Rows(13, 13, '#', c.open), {0, 0});
        // A new analyzer for each case, because the map it works on is destroyed at the end of the
        // turn.
        MapAnalyzer analyzer;
        analyzer.Setup(*map);
        EXPECT_EQ(analyzer.SearchNearbyWalkablePosition(p, c.radius, Kind::WallAndDitch), c.found);
        Destroy(map);
        Frame();
    }
}

TEST_F(MapAnalyzerTest, DropPositionsAreDrawnFromTheFreeSpawnableCellsKeptTwoCellsApart) {
    GameObject* map = Map(Rows(12, 12, '.'), {0, 0});
    Layer(map, "ditch", {"#"}, {11, 0});
    MapAnalyzer& analyzer = Analyze(map);
    ScriptedRandom first;
    const std::vector<Vector2Int> picked =
        analyzer.GetItemDorpPositions(BoundsInt({0, 0, 0}, {12, 12, 1}), 6, first);
    // Without a script each draw is 0, the first candidate left, and candidates are ordered by x
    // and then by y. That gives (0, 0), then (0, 3) as the next cell more than two away.
    EXPECT_EQ(picked, (std::vector<Vector2Int>{{0, 0}, {0, 3}, {0, 6}, {0, 9}, {3, 0}, {3, 3}}));
    // 143 cells, less the ditch; each pick takes the 5 x 5 square around it.
    EXPECT_EQ(first.counts, (std::vector<int>{143, 134, 125, 116, 107, 98}));

    // An item already placed keeps its square free; fewer candidates than asked give fewer cells.
    analyzer.SetMapItemPlacementInfo(5, 5, MapAnalyzer::MapItemPlacementInfo::OnItem);
    // (7, 3) is two cells from (5, 5) on both axes and still inside its square; (8, 3) is three
    // away in x, and one axis is enough.
    EXPECT_FALSE(analyzer.CanPlacementMapItem(7, 3));
    EXPECT_TRUE(analyzer.CanPlacementMapItem(8, 3));
    // The first two draws leave the front of the list, so the spacing is also tried with picks
    // that are not the first candidate.
    ScriptedRandom second{{3, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {}};
    const std::vector<Vector2Int> few =
        analyzer.GetItemDorpPositions(BoundsInt({3, 3, 0}, {8, 8, 1}), 10, second);
    ASSERT_FALSE(few.empty());
    // Cells kept three apart fit at most three times into eight columns and three times into eight
    // rows, so nine is the limit even without the placed item.
    EXPECT_LT(few.size(), 10u);
    for (std::size_t i = 0; i < few.size(); ++i) {
        EXPECT_TRUE(std::abs(few[i].x - 5) > 2 || std::abs(few[i].y - 5) > 2) << "near the placed item";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(std::abs(few[i].x - few[j].x) > 2 || std::abs(few[i].y - few[j].y) > 2);
    }
    ScriptedRandom none;
    // The area lies wholly off the map and has no candidates, so the generator must not be asked
    // at all; a draw here would shift the values that come after it.
    EXPECT_TRUE(analyzer.GetItemDorpPositions(BoundsInt({-50, -50, 0}, {10, 10, 1}), 3, none).empty());
    EXPECT_TRUE(none.counts.empty());
}

TEST_F(MapAnalyzerTest, DropPositionsDrawFromTheSharedGeneratorSoEveryDeviceGetsTheSameCells) {
    MapAnalyzer& analyzer = Analyze(Map(Rows(12, 12, '.'), {0, 0}));
    // The seed is arbitrary as long as the twin below gets the same one.
    MyRandom shared(20240917u);
    const std::vector<Vector2Int> picked =
        analyzer.GetItemDorpPositions(BoundsInt({0, 0, 0}, {12, 12, 1}), 4, shared);
    // The same draws, taken by hand from a generator of the same seed.
    MyRandom twin(20240917u);
    std::vector<Vector2Int> candidates;
    // The order matters, because a drawn number is an index into this list: x outside and y
    // inside, as the analyzer lists its candidates.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            candidates.emplace_back(x, y);
    std::vector<Vector2Int> expected;
    while (expected.size() < 4 && !candidates.empty()) {
        const Vector2Int cell =
            candidates[static_cast<std::size_t>(twin.Range(0, static_cast<int>(candidates.size())))];
        expected.push_back(cell);
        // Removing in place keeps the order of the remaining candidates, which the next index
        // relies on.
        std::erase_if(candidates, [&](Vector2Int c) {
            return std::abs(c.x - cell.x) <= 2 && std::abs(c.y - cell.y) <= 2;
        });
    }
    EXPECT_EQ(picked, expected);
    // Equal next values show that both generators were drawn from equally often, which equal cells
    // alone would not prove.
    EXPECT_EQ(shared.GetNext(), twin.GetNext());
}

TEST_F(MapAnalyzerTest, PlacementsOutsideTheMapCellsReadOutsideAndAreNotWritten) {
    MapAnalyzer& analyzer = Analyze(Map(Rows(4, 4, '.'), {0, 0}));
    EXPECT_EQ(analyzer.GetMapItemPlacementInfo(0, 0), MapAnalyzer::MapItemPlacementInfo::Empty);
    EXPECT_EQ(analyzer.GetMapItemPlacementInfo(4, 0), MapAnalyzer::MapItemPlacementInfo::Outside);
    EXPECT_EQ(analyzer.GetMapItemPlacementInfo(0, -1), MapAnalyzer::MapItemPlacementInfo::Outside);
    // The write is ignored, and the following read still gives Outside.
    analyzer.SetMapItemPlacementInfo(4, 0, MapAnalyzer::MapItemPlacementInfo::OnItem);
    EXPECT_EQ(analyzer.GetMapItemPlacementInfo(4, 0), MapAnalyzer::MapItemPlacementInfo::Outside);
    // Only the cell itself has to be on the map; the part of its square outside does not count
    // against it.
    EXPECT_TRUE(analyzer.CanPlacementMapItem(3, 0)) << "its square reaches beyond the map";
    EXPECT_FALSE(analyzer.CanPlacementMapItem(4, 0));
    analyzer.SetMapItemPlacementInfo(3, 3, MapAnalyzer::MapItemPlacementInfo::OnItem);
    EXPECT_FALSE(analyzer.CanPlacementMapItem(3, 3));
    // (1, 1) is two cells from the item at (3, 3) and so refused, while (0, 0) is three away and
    // free.
    EXPECT_FALSE(analyzer.CanPlacementMapItem(1, 1));
    EXPECT_TRUE(analyzer.CanPlacementMapItem(0, 0));
}

TEST_F(MapAnalyzerTest, MapsThatCannotBeAnalysedFailTheLoadNamingTheMap) {
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer; each builds
        // its map only when its turn comes.
        GameObject* (*build)();
        const char* fragment;
    } cases[] = {
        {"no wall child",
         [] {
             // The child has a tile map but is called "walls", and the name must match exactly.
             GameObject* map = GameObject::Create("Map00007");
             Layer(map, "walls", {"..."});
             return map;
         },
         "has no child \"wall\" with a tile map"},
        {"a wall child without a tile map",
         [] {
             GameObject* map = GameObject::Create("Map00007");
             GameObject::Create("wall", map->transform());
             return map;
         },
         "has no child \"wall\""},
        {"wall cells away from the origin",
         [] {
             // The cells begin at (1, 1), so the origin, from which the ground is filled, lies
             // outside them.
             return Map({"...", "..."}, {1, 1}, {}, "Map00007");
         },
         "do not hold cell (0, 0)"},
        {"an empty wall tile map",
         [] {
             return Map({}, {0, 0}, {}, "Map00007");
         },
         "do not hold cell (0, 0)"},
        {"the origin walled in",
         [] {
             // Here cell (0, 0) does lie within the map, but it is a wall, so the fill has nowhere
             // to start.
             return Map({"###", "###", "###"}, {-1, -1}, {}, "Map00007");
         },
         "no cell for a player"},
        {"the ground under a ditch",
         [] {
             // The ditch covers all three floor cells. Enemies held only by walls would still have
             // ground, but a player has none.
             GameObject* map = Map({"#####", "#...#", "#####"}, {-1, -1}, {}, "Map00007");
             Layer(map, "ditch", {"###"}, {0, 0});
             return map;
         },
         "no cell for a player"},
        {"a side beyond 16 bits",
         [] {
             return Map({std::string(40000, ' ')}, {0, 0}, {}, "Map00007");
         },
         "40000 x 1 cells"},
        {"too many cells",
         [] {
             // Each side fits in 16 bits on its own; it is the total of 1,100,000 cells that is
             // refused.
             return Map(Rows(1100, 1000, ' '), {0, 0}, {}, "Map00007");
         },
         "1100 x 1000 cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* map = c.build();
        MapAnalyzer analyzer;
        try {
            analyzer.Setup(*map);
            // Reached only when Setup returns normally; an exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const MapLoadError& error) {
            const std::string what = error.what();
            // The name is checked apart from the reason, so every refusal has to say which map it
            // concerns.
            EXPECT_NE(what.find("Map 'Map00007'"), std::string::npos) << what;
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
        }
        // A failed analysis keeps no half-built grid: nothing is walkable for anyone.
        EXPECT_FALSE(analyzer.IsWakableForCommonEnemy({1, 1}));
        // In the ditch case this cell is ground for WallOnly, so a grid kept from the failed Setup
        // would answer true here.
        EXPECT_FALSE(analyzer.IsWalkablePosition({0.5f, 0.5f, 0.0f}, Kind::WallOnly));
        Destroy(map);
        Frame();
    }
}
