/*
 * Loads the map viewer scene and checks the sample map both as drawn and as walked on. One test
 * groups the sprite markers by object name and compares cell colours with each other, so no colour
 * value is fixed here. The other finds the map object through its wall tilemap and asks a
 * MapAnalyzer about the places used by the sample rows. Both need the asset catalogue, the
 * component registrations and the scene builder in place before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "devtools/MapViewer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapComponents.h"
#include "ingame/field/FieldComponents.h"
#include "ingame/map/MapAnalyzer.h"

using namespace engine;

namespace {

class MapViewerTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        Physics2D::ResetForTests();
        AssetSystem::ResetForTests();
        AssetSystem::AddBuiltInCatalogue();
        RegisterEngineComponents(registry_);
        RegisterTilemapComponents(registry_);
        RegisterFieldComponents(registry_);
        // The builder receives the registry filled just above and has to be known under this name
        // before LoadScene asks for it.
        SceneManager::RegisterSceneBuilder("MapViewer",
                                           [this](Scene& scene) { BuildMapViewer(scene, registry_); });
        SceneManager::LoadScene("MapViewer");
    }
    void TearDown() override {
        LoopTest::TearDown();
        AssetSystem::ResetForTests();
        Physics2D::ResetForTests();
    }
    ComponentRegistry registry_;
};

// The cell a marker stands on, in map coordinates (the map object stands at (0, 100)).
std::pair<int, int> CellOf(const SpriteRenderer* marker) {
    // Floor rather than a plain cast, because the walls lie at negative cells: x = -0.5 must give
    // -1, where a cast would give 0. A marker at (12.5, 104.5) gives (12, 4).
    const Vector3 at = marker->transform()->position();
    return {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y - 100.0f))};
}

}  // namespace

TEST_F(MapViewerTest, TheSampleMapIsDrawnCellByCellWithAPlayerRouteOverWalkableGround) {
    Frames(3);
    std::map<std::string, std::vector<SpriteRenderer*>> marks;
    for (SpriteRenderer* renderer : FindObjectsByType<SpriteRenderer>())
        marks[renderer->name()].push_back(renderer);
    // 36 x 32 cells: the walkable 34 x 30 inside its walls.
    ASSERT_EQ(marks["Cell"].size(), 36u * 32u);
    ASSERT_EQ(marks["Start"].size(), 1u);
    ASSERT_EQ(marks["Goal"].size(), 1u);
    ASSERT_FALSE(marks["Route"].empty());

    std::map<std::pair<int, int>, Color> colour;
    for (const SpriteRenderer* cell : marks["Cell"])
        colour[CellOf(cell)] = cell->color();
    // Map::at throws for a cell without a marker, so a gap in the drawing fails the test instead
    // of yielding a default colour.
    const auto at = [&](int x, int y) { return colour.at({x, y}); };
    // The inner cells run from 0 to 33 and 0 to 29, so (-1, -1) is a corner of the surrounding
    // wall and x = 34 its east side.
    const Color wall = at(-1, -1);
    EXPECT_EQ(at(34, 15), wall) << "the east wall";
    EXPECT_EQ(at(24, 3), wall) << "the wall down the east";
    const Color ditch = at(28, 7);
    EXPECT_EQ(at(5, 17), ditch) << "the river";
    EXPECT_NE(ditch, wall);
    EXPECT_NE(at(12, 17), ditch) << "the bridge";
    const Color unreached = at(29, 25);
    EXPECT_NE(unreached, wall);
    EXPECT_NE(unreached, ditch);
    EXPECT_NE(at(3, 3), unreached);
    EXPECT_NE(at(9, 24), at(3, 3)) << "the narrow passage: players only";

    // The route runs cell by cell from beside the start to the goal's cell over player ground.
    std::pair<int, int> previous{12, 4};
    // A step may move by at most one cell on each axis, so diagonals pass. The check relies on the
    // markers being returned in route order; the first is measured against the start cell (12, 4).
    for (const SpriteRenderer* step : marks["Route"]) {
        const std::pair<int, int> cell = CellOf(step);
        EXPECT_LE(std::abs(cell.first - previous.first), 1);
        EXPECT_LE(std::abs(cell.second - previous.second), 1);
        EXPECT_NE(colour.at(cell), wall);
        EXPECT_NE(colour.at(cell), ditch);
        EXPECT_NE(colour.at(cell), unreached);
        previous = cell;
    }
    // The list was asserted to be non-empty, so this is the last marker's cell and not the initial
    // value.
    EXPECT_EQ(previous, std::make_pair(30, 20));
}

TEST_F(MapViewerTest, TheSampleMapHoldsThePlacesOfTheSampleRowsOnGroundPlayersWalkOn) {
    Frames(3);
    GameObject* map = nullptr;
    for (Tilemap* tilemap : FindObjectsByType<Tilemap>())
        if (tilemap->name() == "wall") map = tilemap->transform()->parent()->gameObject();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name(), "Map00001");
    MapAnalyzer analyzer;
    analyzer.Setup(*map);
    // Takes map coordinates and adds the map's world position, so the numbers from the tables can
    // be used unchanged.
    const auto walkable = [&](float x, float y) {
        return analyzer.IsWalkablePosition(map->transform()->position() + Vector3(x, y, 0.0f),
                                           MapAnalyzer::WallKind::WallAndDitch);
    };
    // content/masterdata/rows/MapTables.sql: start positions, warp zones, and the coin, healing
    // and support-skill placements of map resource 1.
    for (const Vector2 place :
         {Vector2(12.0f, 4.0f), Vector2(2.0f, 2.0f), Vector2(30.0f, 20.0f), Vector2(5.0f, 25.0f)})
        EXPECT_TRUE(walkable(place.x, place.y)) << place;
    // Cells are probed at their centres: {10, 10, 5, 5} covers cells 10 to 14 on both axes, which
    // is 25 points from 10.5 to 14.5.
    const struct { int x, y, width, height; } placements[] = {{10, 10, 5, 5}, {20, 15, 3, 3}, {15, 5, 4, 4}};
    for (const auto& area : placements)
        for (int x = area.x; x < area.x + area.width; ++x)
            for (int y = area.y; y < area.y + area.height; ++y)
                EXPECT_TRUE(walkable(x + 0.5f, y + 0.5f)) << x << ", " << y;
}
