/*
 * Turns the tile maps under one map object into grids that say where the player, common enemies
 * and the boss enemy can stand, and answers position, route and item placement queries from them.
 * Setup comes first: it floods the floor from cell (0, 0), derives the enemy grids, then adds the
 * other collider tile maps and derives the player's grid, so its steps share mapTileInfos and
 * depend on their order. A grid index is a cell minus the lower corner of baseCellBounds. Routes
 * run on one of two A* searches; item placement has a grid of its own that changes after Setup.
 */
#include "ingame/map/MapAnalyzer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <deque>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/Tilemap.h"

using engine::BoundsInt;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

namespace {

using Score = MapAnalyzer::MapScoreKind;

constexpr Vector2Int directions[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// The four straight steps stand before the diagonal ones, and the way point search takes the first
// hit, so a cell prefers a way point straight beside it to one at its corner.
constexpr Vector2Int directions8[8] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr std::array<Score, 2> obstraclesForPlayer{Score::None, Score::Wall};
// Blocks WalkableWithoutEnemy as well, which keeps boss routes on cells whose eight neighbours are
// all floor.
constexpr std::array<Score, 3> obstraclesForEnemy{Score::None, Score::Wall, Score::WalkableWithoutEnemy};

template <class T>
bool Holds(const Grid2D<T>& grid, Vector2Int index) {
    return grid.Contains(index.x, index.y);
}

// Walkable where the fill reached the cell, Wall elsewhere.
Grid2D<Score> ScoresOfFill(const Grid2D<MapAnalyzer::TileInfo>& tiles) {
    Grid2D<Score> scores(tiles.sizeX(), tiles.sizeY(), Score::Wall);
    for (int x = 0; x < tiles.sizeX(); ++x)
        for (int y = 0; y < tiles.sizeY(); ++y)
            if (tiles(x, y) == MapAnalyzer::TileInfo::Spawnable) scores(x, y) = Score::Walkable;
    return scores;
}

}  // namespace

// The text in `why` continues the sentence "Map 'name' ...", so it starts with a verb. Callers
// rely on the throw: AnalyzeTilemaps uses `wall` right after its null check.
void MapAnalyzer::Fail(const std::string& why) const {
    throw MapLoadError("[Map] Map '" + mapName_ + "' " + why);
}

// Stores the name before the analysis because Fail puts it in its message, and the position
// because Origin falls back on it.
void MapAnalyzer::Setup(engine::GameObject& object) {
    mapObject = &object;
    mapName_ = object.name();
    baseWorldPosition = object.transform()->position();
    try {
        AnalyzeTilemaps(object);
    } catch (const MapLoadError&) {
        *this = MapAnalyzer();
        // By now the analyzer is back to its default state, so a refused map leaves no half-filled
        // grids behind; the caller still gets the original error.
        throw;
    }
}

// Reads the object's position at each call, so results follow a map that moves; the position
// stored by Setup serves once the object can no longer be had.
Vector3 MapAnalyzer::Origin() const {
    const engine::GameObject* object = mapObject.Get();
    return object ? object->transform()->position() : baseWorldPosition;
}

// Fills mapTileInfos in two stages and takes copies of it between them. Both enemy grids are made
// from the wall tiles alone; the player's grid is made after the other collider tile maps are
// added. Moving ApplyCollidableTilemaps up would make those tiles block enemies too.
void MapAnalyzer::AnalyzeTilemaps(engine::GameObject& object) {
    engine::Transform* wallObject = object.transform()->Find("wall");
    const engine::Tilemap* wall =
        wallObject ? wallObject->gameObject()->GetComponent<engine::Tilemap>() : nullptr;
    if (!wall) Fail("has no child \"wall\" with a tile map; its walls and floor are read from there.");
    baseCellBounds = wall->cellBounds();
    const Vector3Int min = baseCellBounds.min();
    const Vector3Int size = baseCellBounds.max() - min;
    // The side tests run first, so the product is formed only for sides the 16-bit path nodes can
    // index.
    if (size.x > AStar::AStar::kMaxSide || size.y > AStar::AStar::kMaxSide ||
        static_cast<long long>(size.x) * size.y > kMaxCells)
        Fail("has " + std::to_string(size.x) + " x " + std::to_string(size.y) +
             " cells; a map holds at most " + std::to_string(kMaxCells) + " cells and " +
             std::to_string(AStar::AStar::kMaxSide) + " on a side.");
    // The fill starts at index (-min.x, -min.y) without a check of its own; this test keeps that
    // index inside the grid.
    if (!baseCellBounds.Contains(Vector3Int::zero))
        Fail(
            "has a \"wall\" tile map whose cells do not hold cell (0, 0), where the walkable ground is "
            "filled "
            "from; let its cells reach the origin of the map.");

    // None means not yet reached, and the fill enters only None cells, so the grid has to start
    // out with it everywhere.
    mapTileInfos = Grid2D<TileInfo>(size.x, size.y, TileInfo::None);
    AnalyzeAndWriteTileByWallGridOpenList(*wall);
    mapScoreForCommonEnemy = ScoresOfFill(mapTileInfos);
    SetupAStarProcesserForBossEnemy();
    ApplyCollidableTilemaps(object);
    mapScoreForPlayer = ScoresOfFill(mapTileInfos);
    playerAStarProcesser.Setup<Score>(mapScoreForPlayer, obstraclesForPlayer);
    AnalyzePlayerWalkableCellBounds();
    mapItemPlacements = Grid2D<MapItemPlacementInfo>(size.x, size.y, MapItemPlacementInfo::Empty);
}

// Breadth-first fill over the four straight neighbours, so it can't slip diagonally between two
// wall tiles. Cells it reaches become Spawnable, collider tiles it touches become Wall, and
// whatever lies behind them stays None. Only tiles at z = 0 are looked at.
void MapAnalyzer::AnalyzeAndWriteTileByWallGridOpenList(const engine::Tilemap& wall) {
    const Vector3Int min = baseCellBounds.min();
    // A cell is queued at most once: the open list's membership test.
    Grid2D<std::uint8_t> queued(mapTileInfos.sizeX(), mapTileInfos.sizeY());
    // Cell (0, 0) as an index: with min (-10, -6) it is (10, 6). Its own tile is not tested for a
    // collider, only those of the cells reached from it.
    std::deque<Vector2Int> open{Vector2Int(-min.x, -min.y)};
    queued(-min.x, -min.y) = 1;
    while (!open.empty()) {
        const Vector2Int cell = open.front();
        open.pop_front();
        mapTileInfos(cell.x, cell.y) = TileInfo::Spawnable;
        for (Vector2Int direction : directions) {
            const Vector2Int next(cell.x + direction.x, cell.y + direction.y);
            // Finished cells and known walls drop out here. A cell that waits in the list is still
            // None, which is why `queued` is needed beside this test.
            if (!Holds(mapTileInfos, next) || mapTileInfos(next.x, next.y) != TileInfo::None) continue;
            if (wall.GetColliderType({next.x + min.x, next.y + min.y, 0}) !=
                engine::Tile::ColliderType::None) {
                mapTileInfos(next.x, next.y) = TileInfo::Wall;
            } else if (!queued(next.x, next.y)) {
                queued(next.x, next.y) = 1;
                open.push_back(next);
            }
        }
    }
}

// Gives the boss a margin of one cell: floor is Walkable only when all eight neighbours are floor,
// else WalkableWithoutEnemy. In a walled room of 5 x 5 floor cells the inner 3 x 3 are Walkable
// and the 16 around them are not; a corridor two cells wide has no Walkable cell. Each margin cell
// then gets a way point, the Walkable cell from which a boss route starts or ends in its place.
void MapAnalyzer::SetupAStarProcesserForBossEnemy() {
    const int sizeX = mapTileInfos.sizeX();
    const int sizeY = mapTileInfos.sizeY();
    const auto spawnable = [&](Vector2Int index) {
        // A neighbour outside the grid counts as no floor, so cells on the grid's edge are never
        // Walkable here.
        return Holds(mapTileInfos, index) && mapTileInfos(index.x, index.y) == TileInfo::Spawnable;
    };
    mapScoreForBossEnemy = Grid2D<Score>(sizeX, sizeY, Score::Wall);
    std::vector<Vector2Int> pending;
    for (int x = 0; x < sizeX; ++x)
        for (int y = 0; y < sizeY; ++y) {
            if (!spawnable({x, y})) continue;
            const bool enclosed =
                std::all_of(std::begin(directions8), std::end(directions8), [&](Vector2Int d) {
                    return spawnable({x + d.x, y + d.y});
                });
            mapScoreForBossEnemy(x, y) = enclosed ? Score::Walkable : Score::WalkableWithoutEnemy;
            if (!enclosed) pending.emplace_back(x, y);
        }

    enemyWayNearestPointDictionary = Grid2D<std::optional<Vector2Int>>(sizeX, sizeY);
    // The first pass leads to a walkable neighbour, later passes to the way point of a neighbour
    // that has one (also one found earlier in the same pass).
    for (bool first = true; !pending.empty(); first = false) {
        // Example: (5, 5) is the only Walkable cell of a 3 x 3 room, with a corridor (7, 5), (8,
        // 5) leading off. The first pass gives (6, 5) the way point (5, 5). In the second, (7, 5)
        // takes it over from (6, 5), and (8, 5), visited later in that pass, from (7, 5). A
        // corridor towards smaller x needs one pass per cell, as its far end is visited first.
        const std::size_t before = pending.size();
        std::erase_if(pending, [&](Vector2Int cell) {
            for (Vector2Int d : directions8) {
                const Vector2Int next(cell.x + d.x, cell.y + d.y);
                if (!Holds(mapScoreForBossEnemy, next)) continue;
                const std::optional<Vector2Int> way =
                    first ? (mapScoreForBossEnemy(next.x, next.y) == Score::Walkable ? std::optional(next)
                                                                                     : std::nullopt)
                          : enemyWayNearestPointDictionary(next.x, next.y);
                if (way) {
                    enemyWayNearestPointDictionary(cell.x, cell.y) = way;
                    return true;
                }
            }
            return false;
        });
        // A pass without progress would repeat for ever. The filled floor is one connected piece,
        // so this happens only when it has no Walkable cell at all; then no cell gets a way point.
        if (pending.size() == before) break;
    }
    enemyAStarPrecesser.Setup<Score>(mapScoreForBossEnemy, obstraclesForEnemy);
}

// Turns cells into Wall wherever an active child with an enabled tile map collider has a collider
// tile, at any z within the map's bounds. A child's cell [x, y] is taken as the same cell of the
// map. The floor isn't filled again, so a part these tiles cut off from cell (0, 0) stays
// Spawnable.
void MapAnalyzer::ApplyCollidableTilemaps(engine::GameObject& object) {
    const Vector3Int min = baseCellBounds.min();
    const Vector3Int max = baseCellBounds.max();
    engine::Transform* parent = object.transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        const auto* tilemap = child->GetComponent<engine::Tilemap>();
        const auto* collider = child->GetComponent<engine::TilemapCollider2D>();
        if (!child->activeSelf() || !tilemap || !collider || !collider->enabled()) continue;
        // Only its cells inside the map's take part.
        const BoundsInt bounds = tilemap->cellBounds();
        // Where a child's cells don't overlap the map's on some axis, high is not above low and
        // the loops do nothing.
        const Vector3Int low = Vector3Int::Max(bounds.min(), min);
        const Vector3Int high = Vector3Int::Min(bounds.max(), max);
        for (int z = low.z; z < high.z; ++z)
            for (int y = high.y - 1; y >= low.y; --y)
                for (int x = low.x; x < high.x; ++x)
                    if (tilemap->GetColliderType({x, y, z}) != engine::Tile::ColliderType::None)
                        mapTileInfos(x - min.x, y - min.y) = TileInfo::Wall;
    }
}

// Finds the smallest rectangle around the player's walkable cells; cells inside it may still be
// walls.
void MapAnalyzer::AnalyzePlayerWalkableCellBounds() {
    int lowX = INT_MAX, lowY = INT_MAX, highX = INT_MIN, highY = INT_MIN;
    for (int x = 0; x < mapScoreForPlayer.sizeX(); ++x)
        for (int y = 0; y < mapScoreForPlayer.sizeY(); ++y)
            if (IsPlayerWalkableScoreKind(mapScoreForPlayer(x, y))) {
                lowX = std::min(lowX, x);
                lowY = std::min(lowY, y);
                highX = std::max(highX, x);
                highY = std::max(highY, y);
            }
    // lowX keeps its starting value only when no walkable cell was found.
    if (lowX == INT_MAX)
        Fail(
            "leaves no cell for a player to stand on: cell (0, 0) and the floor around it are covered by "
            "tiles "
            "with a collider.");
    const Vector3Int min = baseCellBounds.min();
    // The size is last minus first, one less than the number of cells, so max() is the last
    // walkable cell and not the one after it. With min.x = -10 and walkable columns 2 to 9, the
    // position is -8, the size 7 and max -1. WalkableRange adds the missing 1.
    playerWalkableCellBounds = BoundsInt({lowX + min.x, lowY + min.y, 0}, {highX - lowX, highY - lowY, 0});
}

// Only the boss grid holds WalkableWithoutEnemy; the player's grid has just Walkable and Wall.
bool MapAnalyzer::IsPlayerWalkableScoreKind(MapScoreKind kind) {
    return kind == Score::Walkable || kind == Score::WalkableWithoutEnemy;
}

bool MapAnalyzer::IsEnemyWalkableScoreKind(MapScoreKind kind) {
    return kind == Score::Walkable;
}

bool MapAnalyzer::IsWalkableForPlayer(Vector2Int index) const {
    return Holds(mapScoreForPlayer, index) && IsPlayerWalkableScoreKind(mapScoreForPlayer(index.x, index.y));
}

bool MapAnalyzer::IsWalkableForBossEnemy(Vector2Int index) const {
    return Holds(mapScoreForBossEnemy, index) &&
           IsEnemyWalkableScoreKind(mapScoreForBossEnemy(index.x, index.y));
}

bool MapAnalyzer::IsWakableForCommonEnemy(Vector2Int index) const {
    return Holds(mapScoreForCommonEnemy, index) &&
           mapScoreForCommonEnemy(index.x, index.y) == Score::Walkable;
}

// The upper edge counts as inside although it belongs to no cell: a point on it gets an index
// equal to the grid's side. Callers that go on to an index must still check it against the grid.
bool MapAnalyzer::IsInBounds(Vector3 local) const {
    const Vector3Int min = baseCellBounds.min();
    const Vector3Int max = baseCellBounds.max();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

bool MapAnalyzer::IsInBoundsByPosition(Vector3 world) const {
    return IsInBounds(Local(world));
}

bool MapAnalyzer::IsWalkablePosition(Vector3 world, WallKind targetKind) const {
    const Vector3 local = Local(world);
    if (!IsInBounds(local)) return false;
    const Vector3Int min = baseCellBounds.min();
    // Rounds down rather than towards zero: with min.x = -10, local x -0.5 is cell -1 and index 9,
    // where a plain cast would give cell 0 and index 10.
    const Vector2Int index(engine::Mathf::FloorToInt(local.x) - min.x,
                           engine::Mathf::FloorToInt(local.y) - min.y);
    // The wall kind picks the grid: with the one-cell margin, with wall tiles only, or, for any
    // other kind, the player's with all collider tiles.
    switch (targetKind) {
        case WallKind::ThickWallAndDitch:
            return IsWalkableForBossEnemy(index);
        case WallKind::WallOnly:
            return IsWakableForCommonEnemy(index);
        default:
            return IsWalkableForPlayer(index);
    }
}

// The index isn't checked and may lie outside the grid; GetCheckGridScore answers None for such an
// index.
Vector3Int MapAnalyzer::GetCheckGridPosision(Vector3 world) const {
    const Vector3 local = Local(world);
    return Vector3Int(engine::Mathf::FloorToInt(local.x), engine::Mathf::FloorToInt(local.y), 0) -
           baseCellBounds.min();
}

MapAnalyzer::MapScoreKind MapAnalyzer::GetCheckGridScore(Vector3Int index) const {
    return mapScoreForPlayer.Contains(index.x, index.y) ? mapScoreForPlayer(index.x, index.y) : Score::None;
}

// Reads the tile grid as it stands after all collider tile maps were applied, so floor under such
// a tile is refused. Unlike IsInBounds, the upper edge is outside.
bool MapAnalyzer::IsSpawnable(Vector3 local) const {
    const Vector3Int min = baseCellBounds.min();
    const Vector3Int max = baseCellBounds.max();
    if (!(local.x >= min.x && local.x < max.x && local.y >= min.y && local.y < max.y)) return false;
    const Vector2Int index = IndexOf(local);
    return Holds(mapTileInfos, index) && mapTileInfos(index.x, index.y) == TileInfo::Spawnable;
}

// Subtracts before the cast, so for a position inside the bounds nothing is negative and cutting
// the fraction rounds down. Below the lower edge it would not: -0.5 would become index 0. Callers
// therefore check the bounds first.
Vector2Int MapAnalyzer::IndexOf(Vector3 local) const {
    const Vector3Int min = baseCellBounds.min();
    return Vector2Int(static_cast<int>(local.x - static_cast<float>(min.x)),
                      static_cast<int>(local.y - static_cast<float>(min.y)));
}

// Tests points on growing squares around the position, `radius` apart, and returns the first
// walkable one. Square r has 8r points, 120 over all five, and with a radius of 0.5 the search
// reaches 2.5 units along each axis. The position itself is not tested.
std::optional<Vector3> MapAnalyzer::SearchNearbyWalkablePosition(Vector3 world, float radius,
                                                                 WallKind wallKind) const {
    const float s = radius;
    const float z = world.z + 0.0f;
    for (int r = 1; r <= 5; ++r) {
        for (int k = -r; k <= r; ++k)
            for (const Vector3 point :
                 {Vector3(world.x + k * s, world.y + r * s, z), Vector3(world.x + k * s, world.y - r * s, z)})
                if (IsWalkablePosition(point, wallKind)) return point;
        // The two side columns leave out the corners, which the rows above have already tested.
        for (int k = -r + 1; k <= r - 1; ++k)
            for (const Vector3 point :
                 {Vector3(world.x - r * s, world.y + k * s, z), Vector3(world.x + r * s, world.y + k * s, z)})
                if (IsWalkablePosition(point, wallKind)) return point;
    }
    return std::nullopt;
}

// The world range of the player's rectangle, drawn in by the offset on every side. With the map at
// 0, cells -8 to -1 and an offset of 0.5, it runs from -7.5 to -0.5. An offset above half the
// width puts low above high.
void MapAnalyzer::WalkableRange(float requiredOffset, Vector2& low, Vector2& high) const {
    const Vector3 m = Origin();
    const Vector3Int min = playerWalkableCellBounds.min();
    const Vector3Int max = playerWalkableCellBounds.max();
    low = Vector2(m.x + min.x + requiredOffset, m.y + min.y + requiredOffset);
    high = Vector2(m.x + max.x + 1 - requiredOffset, m.y + max.y + 1 - requiredOffset);
}

Vector3 MapAnalyzer::AdjustPositionWithinBounds(Vector3 world, float requiredOffset) const {
    Vector2 low, high;
    WalkableRange(requiredOffset, low, high);
    const auto adjust = [](float value, float lowEnd, float highEnd) {
        float delta = 0.0f;
        if (value < lowEnd) delta = lowEnd - value;
        // Tested after the lower end and not as an else, so when the range is inverted a value
        // between the two ends goes to the high end; ClampPositionToMapBounds sends it to the low
        // end.
        if (value > highEnd) delta = highEnd - value;
        return value + delta;
    };
    return Vector3(adjust(world.x, low.x, high.x), adjust(world.y, low.y, high.y), world.z);
}

Vector3 MapAnalyzer::ClampPositionToMapBounds(Vector3 world, float requiredOffset) const {
    Vector2 low, high;
    WalkableRange(requiredOffset, low, high);
    const auto clamp = [](float value, float lowEnd, float highEnd) {
        return value < lowEnd ? lowEnd : value > highEnd ? highEnd : value;
    };
    return Vector3(clamp(world.x, low.x, high.x), clamp(world.y, low.y, high.y), world.z);
}

// In map cells, without the map's position. For cells -8 to -1 the centre is -8 + 3.5 + 0.5 = -4
// and the size 7, so the box runs from the centre of the first cell to the centre of the last.
engine::Bounds MapAnalyzer::GetPlayerWakableGridCenterCellBounds() const {
    const Vector3Int p = playerWalkableCellBounds.position;
    const Vector3Int s = playerWalkableCellBounds.size;
    return engine::Bounds(Vector3(p.x + s.x / 2.0f + 0.5f, p.y + s.y / 2.0f + 0.5f, 0.0f),
                          Vector3(static_cast<float>(s.x), static_cast<float>(s.y), 0.0f));
}

// In world space and without the half cell: for cells -8 to -1 and a map at 0 the centre is -4.5,
// and the box runs from the lower corner of the first cell to that of the last.
engine::Bounds MapAnalyzer::GetWalkableGlobalBounds() const {
    const Vector3Int p = playerWalkableCellBounds.position;
    const Vector3Int s = playerWalkableCellBounds.size;
    const Vector3 origin = Origin();
    return engine::Bounds(Vector3(origin.x + p.x + s.x / 2.0f, origin.y + p.y + s.y / 2.0f, origin.z),
                          Vector3(static_cast<float>(s.x), static_cast<float>(s.y), 0.0f));
}

// Cuts the player's rectangle down to the cells at the screen's corners. Without a main camera the
// whole rectangle is used.
engine::Bounds MapAnalyzer::GetWalkableBoundsInScreen() const {
    const Vector3 origin = Origin();
    Vector3Int low = playerWalkableCellBounds.min();
    Vector3Int high = playerWalkableCellBounds.max();
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
        const float depth = -camera->transform()->position().z;
        const Vector3 bottomLeft = camera->ScreenToWorldPoint(Vector3(0.0f, 0.0f, depth)) - origin;
        const Vector3 topRight =
            camera->ScreenToWorldPoint(Vector3(static_cast<float>(engine::Screen::width()),
                                               static_cast<float>(engine::Screen::height()), depth)) -
            origin;
        // Passes its own z back in, so the comparison leaves z as it was.
        low = Vector3Int::Max(low, Vector3Int(engine::Mathf::FloorToInt(bottomLeft.x),
                                              engine::Mathf::FloorToInt(bottomLeft.y), low.z));
        high = Vector3Int::Min(high, Vector3Int(engine::Mathf::FloorToInt(topRight.x),
                                                engine::Mathf::FloorToInt(topRight.y), high.z));
    }
    const float halfX = (high.x - low.x) / 2.0f;
    const float halfY = (high.y - low.y) / 2.0f;
    return engine::Bounds(Vector3(origin.x + low.x + halfX, origin.y + low.y + halfY, origin.z),
                          Vector3(halfX * 2.0f, halfY * 2.0f, 0.0f));
}

MapAnalyzer::AStarStopReason MapAnalyzer::CalcPlayerAStarRoute(Vector3 start, Vector3 goal,
                                                               std::vector<Vector3>& positionList) {
    return CalcRoute(start, goal, positionList, false);
}

MapAnalyzer::AStarStopReason MapAnalyzer::CalcEnemyAStarRoute(Vector3 start, Vector3 goal,
                                                              std::vector<Vector3>& positionList) {
    return CalcRoute(start, goal, positionList, true);
}

// Clears the list first, so every result other than None leaves it empty. The same-cell test comes
// before the walkable tests: two points in one wall cell give SameStartAndGoal.
MapAnalyzer::AStarStopReason MapAnalyzer::CalcRoute(Vector3 start, Vector3 goal,
                                                    std::vector<Vector3>& positionList, bool enemy) {
    positionList.clear();
    const Vector3 localStart = Local(start);
    const Vector3 localGoal = Local(goal);
    if (!IsInBounds(localStart)) return AStarStopReason::StartPositonOutOfRange;
    if (!IsInBounds(localGoal)) return AStarStopReason::GoalPositionOutOfRange;
    Vector2Int startIndex = IndexOf(localStart);
    Vector2Int goalIndex = IndexOf(localGoal);
    if (startIndex == goalIndex) return AStarStopReason::SameStartAndGoal;
    if (enemy) {
        // Moves each end that lies in the margin to its way point, since the boss search blocks
        // margin cells; the route then ends there and not at the goal's own cell. The index is
        // checked because a position on the upper edge lies one past the grid.
        for (Vector2Int* index : {&startIndex, &goalIndex})
            if (Holds(enemyWayNearestPointDictionary, *index))
                if (const std::optional<Vector2Int>& way = enemyWayNearestPointDictionary(index->x, index->y))
                    *index = *way;
    }
    const auto walkable = [&](Vector2Int index) {
        return enemy ? IsWalkableForBossEnemy(index) : IsWalkableForPlayer(index);
    };
    if (!walkable(startIndex)) return AStarStopReason::StartPositionNotWalkable;
    if (!walkable(goalIndex)) return AStarStopReason::GoalPositionNotWalkable;
    // Both ends may have been moved to the same way point. The path is then empty, and the result
    // is None with an empty list.
    const auto path = (enemy ? enemyAStarPrecesser : playerAStarProcesser).FindPath(startIndex, goalIndex);
    if (!path) return AStarStopReason::GoalWasNotReached;
    const Vector3Int min = baseCellBounds.min();
    const Vector3 origin = Origin();
    // The start cell is not in the path, so the first position is the first step. Each position is
    // the lower corner of its cell, with z 0.
    for (const AStar::Node* node : *path)
        positionList.emplace_back(origin.x + min.x + node->X, origin.y + min.y + node->Y, 0.0f);
    return AStarStopReason::None;
}

// Takes cell coordinates, not indexes; the lower edge belongs to the map and the upper one
// doesn't.
MapAnalyzer::MapItemPlacementInfo MapAnalyzer::GetMapItemPlacementInfo(int x, int y) const {
    const Vector3Int min = baseCellBounds.min();
    const Vector3Int max = baseCellBounds.max();
    if (x < min.x || x >= max.x || y < min.y || y >= max.y) return MapItemPlacementInfo::Outside;
    return mapItemPlacements(x - min.x, y - min.y);
}

void MapAnalyzer::SetMapItemPlacementInfo(int x, int y, MapItemPlacementInfo info) {
    if (GetMapItemPlacementInfo(x, y) == MapItemPlacementInfo::Outside) return;
    const Vector3Int min = baseCellBounds.min();
    mapItemPlacements(x - min.x, y - min.y) = info;
}

// The cell itself must be Empty, while around it only OnItem blocks. Neighbours past the map's
// edge read as Outside and so don't count against it.
bool MapAnalyzer::CanPlacementMapItem(int x, int y) const {
    if (GetMapItemPlacementInfo(x, y) != MapItemPlacementInfo::Empty) return false;
    constexpr int range = exclusiveRangeItemPlacement;
    for (int dx = -range; dx <= range; ++dx)
        for (int dy = -range; dy <= range; ++dy)
            if (GetMapItemPlacementInfo(x + dx, y + dy) == MapItemPlacementInfo::OnItem) return false;
    return true;
}

// Lists cells by x, then y. Each is tested against the items already placed and not against the
// other candidates, so two neighbouring cells can both be listed.
std::vector<Vector2Int> MapAnalyzer::ItemDropCandidates(BoundsInt bounds) const {
    // Cells outside the map are never spawnable: only the part inside is walked.
    const Vector3Int low = Vector3Int::Max(bounds.min(), baseCellBounds.min());
    const Vector3Int high = Vector3Int::Min(bounds.max(), baseCellBounds.max());
    std::vector<Vector2Int> candidates;
    for (int x = low.x; x < high.x; ++x)
        for (int y = low.y; y < high.y; ++y)
            if (IsSpawnable(Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f)) &&
                CanPlacementMapItem(x, y))
                candidates.emplace_back(x, y);
    return candidates;
}

// Drops the cell and all candidates within the exclusive range of it, the same square that
// CanPlacementMapItem searches. After an item goes on `cell`, this leaves the candidates still
// allowed, in order and without a new walk over the map.
void MapAnalyzer::RemoveNear(std::vector<Vector2Int>& candidates, Vector2Int cell) {
    std::erase_if(candidates, [&](Vector2Int c) {
        return std::abs(c.x - cell.x) <= exclusiveRangeItemPlacement &&
               std::abs(c.y - cell.y) <= exclusiveRangeItemPlacement;
    });
}
