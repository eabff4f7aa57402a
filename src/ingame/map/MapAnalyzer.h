#pragma once
// MapAnalyzer: the walkability grids of one map object (one quest area), built once from its tile
// maps, and what the battle asks of them: the cells players, common enemies and bosses may stand
// on, the rectangle players reach, routes between positions, walkable positions near a blocked
// point, positions moved into the map and cells for dropped items.
//
// Cells are squares of one world unit; cell (x, y) has its lower-left corner at the map object's
// world position + (x, y). The grids are relative to the map, so the analyzer follows the map
// object wherever it is moved after the analysis (world queries read its position as it is now). The "wall"
// child's tile map gives the cells (baseCellBounds); a grid index is a cell minus their minimum, and every
// grid is indexed [x index, y index]. The walkable ground is what a fill from cell (0, 0) reaches without
// crossing a "wall" tile that has a collider; the tiles of the other collidable tile maps (ditches) then
// block players, not enemies. Bosses stand only on cells whose eight neighbours are reached too.
// Main thread only.
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/map/AStar.h"
#include "ingame/map/Grid2D.h"

namespace engine {
class GameObject;
class Tilemap;
}  // namespace engine

// A map whose tile maps cannot be analysed; the message names the map.
class MapLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The shared generator of the battle as the drop positions draw from it: an int in [min, max).
template <class R>
concept MapDropRandom = requires(R& random) {
    { random.Range(0, 1) } -> std::convertible_to<int>;
};

class MapAnalyzer {
  public:
    enum class MapScoreKind : std::uint8_t { None = 0, Wall = 1, Walkable = 2, WalkableWithoutEnemy = 3 };
    enum class WallKind : std::int32_t { None = 0, WallAndDitch = 1, ThickWallAndDitch = 2, WallOnly = 3 };
    enum class TileInfo : std::uint8_t { None = 0, Spawnable = 1, Wall = 2 };
    enum class MapItemPlacementInfo : std::uint8_t { Empty = 0, OnItem = 1, Outside = 2 };
    enum class AStarStopReason : std::int32_t {
        None = 0,
        StartPositonOutOfRange = 1,
        GoalPositionOutOfRange = 2,
        SameStartAndGoal = 3,
        GoalWasNotReached = 4,
        StartPositionNotWalkable = 5,
        GoalPositionNotWalkable = 6,
    };

    // Cells kept free around a placed item.
    static constexpr int exclusiveRangeItemPlacement = 2;
    // The most cells a map may have (memory of the grids and searches).
    static constexpr long long kMaxCells = 1LL << 20;

    // Analyses the map object's tile maps; called once. Throws MapLoadError naming the map when it
    // has no child "wall" with a tile map, when that tile map's cells do not hold cell (0, 0), when
    // the map has more than kMaxCells cells or a side beyond AStar::kMaxSide, or when no cell is
    // left for a player to stand on; the analyzer then holds no grid (nothing is walkable).
    void Setup(engine::GameObject& mapObject);

    // Cell predicates of grid indexes; false outside the grid.
    bool IsWalkableForPlayer(engine::Vector2Int index) const;
    bool IsWalkableForBossEnemy(engine::Vector2Int index) const;
    bool IsWakableForCommonEnemy(engine::Vector2Int index) const;
    static bool IsPlayerWalkableScoreKind(MapScoreKind kind);
    static bool IsEnemyWalkableScoreKind(MapScoreKind kind);

    // A local position within baseCellBounds, the maximum edges included.
    bool IsInBounds(engine::Vector3 local) const;
    bool IsInBoundsByPosition(engine::Vector3 world) const;
    // Walkable for the kind: bosses (ThickWallAndDitch) on the boss grid, common enemies (WallOnly)
    // on the fill, players (WallAndDitch, None) on the player grid.
    bool IsWalkablePosition(engine::Vector3 world, WallKind targetKind) const;
    // The grid index of a world position, z 0.
    engine::Vector3Int GetCheckGridPosision(engine::Vector3 world) const;
    // The player score at a grid index; None outside the grid.
    MapScoreKind GetCheckGridScore(engine::Vector3Int index) const;
    // A local position within [min, max) of baseCellBounds on ground the fill reached.
    bool IsSpawnable(engine::Vector3 local) const;
    // The first walkable point of the rings 1 to 5 around `world`, `radius` apart (p itself is not
    // tested), or none.
    std::optional<engine::Vector3> SearchNearbyWalkablePosition(engine::Vector3 world, float radius,
                                                                WallKind wallKind) const;
    // `world` moved into the player-walkable rectangle of the map, shrunk by requiredOffset on
    // each side: by the difference to the nearer end (the high end wins where the ends cross), or
    // clamped (the low end wins). z stays.
    engine::Vector3 AdjustPositionWithinBounds(engine::Vector3 world, float requiredOffset) const;
    engine::Vector3 ClampPositionToMapBounds(engine::Vector3 world, float requiredOffset) const;

    engine::BoundsInt GetMapCellBounds() const { return baseCellBounds; }
    // Position: the lowest walkable cell on each axis; size: the distance to the highest (z 0).
    engine::BoundsInt GetPlayerWalkableCellBounds() const { return playerWalkableCellBounds; }
    // In cell coordinates, spanning the centres of the outermost player-walkable cells.
    engine::Bounds GetPlayerWakableGridCenterCellBounds() const;
    // In world coordinates, from the lowest to the highest player-walkable cell corner.
    engine::Bounds GetWalkableGlobalBounds() const;
    // The player-walkable cells the main camera shows, in world coordinates; without a main camera,
    // all of them.
    engine::Bounds GetWalkableBoundsInScreen() const;

    // Routes between world positions into `positionList` (cleared first): the lower-left corners
    // of the cells after the start up to the goal, z 0. The enemy route runs on the boss grid,
    // from and to the nearest way points of cells next to walls.
    AStarStopReason CalcPlayerAStarRoute(engine::Vector3 start, engine::Vector3 goal,
                                         std::vector<engine::Vector3>& positionList);
    AStarStopReason CalcEnemyAStarRoute(engine::Vector3 start, engine::Vector3 goal,
                                        std::vector<engine::Vector3>& positionList);

    // Placements by cell; a cell outside [min, max) of baseCellBounds reads Outside and is not
    // written.
    MapItemPlacementInfo GetMapItemPlacementInfo(int x, int y) const;
    void SetMapItemPlacementInfo(int x, int y, MapItemPlacementInfo info);
    // The cell is Empty and no cell within exclusiveRangeItemPlacement holds an item.
    bool CanPlacementMapItem(int x, int y) const;
    // Up to numItem cells of `bounds` ([min, max)) on spawnable ground free for items, drawn with
    // myRandom.Range(0, count), none within exclusiveRangeItemPlacement of another, in the order
    // drawn.
    template <MapDropRandom R>
    std::vector<engine::Vector2Int> GetItemDorpPositions(engine::BoundsInt bounds, int numItem,
                                                         R& myRandom) const {
        std::vector<engine::Vector2Int> candidates = ItemDropCandidates(bounds);
        std::vector<engine::Vector2Int> picked;
        for (int n = 0; n < numItem && !candidates.empty(); ++n) {
            const int index = myRandom.Range(0, static_cast<int>(candidates.size()));
            picked.push_back(candidates.at(static_cast<std::size_t>(index)));
            RemoveNear(candidates, picked.back());
        }
        return picked;
    }

  private:
    // The map object's world position now; the one of the set-up once the object is gone.
    engine::Vector3 Origin() const;
    engine::Vector3 Local(engine::Vector3 world) const { return world - Origin(); }
    engine::Vector2Int IndexOf(engine::Vector3 local) const;
    [[noreturn]] void Fail(const std::string& why) const;
    void AnalyzeTilemaps(engine::GameObject& mapObject);
    void AnalyzeAndWriteTileByWallGridOpenList(const engine::Tilemap& wall);
    void SetupAStarProcesserForBossEnemy();
    void ApplyCollidableTilemaps(engine::GameObject& mapObject);
    void AnalyzePlayerWalkableCellBounds();
    AStarStopReason CalcRoute(engine::Vector3 start, engine::Vector3 goal,
                              std::vector<engine::Vector3>& positionList, bool enemy);
    // The player-walkable rectangle shrunk by the offset: low and high ends in x and y.
    void WalkableRange(float requiredOffset, engine::Vector2& low, engine::Vector2& high) const;
    std::vector<engine::Vector2Int> ItemDropCandidates(engine::BoundsInt bounds) const;
    static void RemoveNear(std::vector<engine::Vector2Int>& candidates, engine::Vector2Int cell);

    Grid2D<MapScoreKind> mapScoreForPlayer;
    Grid2D<MapScoreKind> mapScoreForBossEnemy;
    Grid2D<MapScoreKind> mapScoreForCommonEnemy;
    // Grid index next to a wall (boss score WalkableWithoutEnemy) -> the way point it leads to.
    Grid2D<std::optional<engine::Vector2Int>> enemyWayNearestPointDictionary;
    Grid2D<TileInfo> mapTileInfos;
    engine::BoundsInt baseCellBounds;
    engine::BoundsInt playerWalkableCellBounds;
    Grid2D<MapItemPlacementInfo> mapItemPlacements;
    engine::ObjectRef<engine::GameObject> mapObject;
    std::string mapName_;
    engine::Vector3 baseWorldPosition;
    AStar::AStar playerAStarProcesser;
    AStar::AStar enemyAStarPrecesser;
};
