// The drawing of a map's tile maps: the baked pixels of a small tile map, and the sample map's
// wall and ditch drawn over their own cells in the background layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/field/MapTileSprite.h"
#include "support/LogCapture.h"

namespace {

using engine::Color;
using engine::Color32;

// Wall and floor differ in red, green and blue, so a sampled pixel tells which of the two a cell
// was drawn with. Both are opaque, which leaves alpha 0 to mean a cell without a tile.
constexpr Color kWall(0.5f, 0.5f, 0.5f, 1.0f);
constexpr Color kFloor(0.2f, 0.6f, 0.2f, 1.0f);

// Takes the pixel's four bytes as red, green, blue and alpha. There is no range check here, so x
// and y must lie inside the buffer; y counts down from the top row.
Color32 PixelAt(const engine::PixelBuffer& pixels, int x, int y) {
    const std::uint8_t* p = pixels.pixel(x, y);
    return Color32(p[0], p[1], p[2], p[3]);
}

// The colour the bake is expected to give the darker squares of the grid. Alpha is left unscaled,
// so a shaded cell stays as opaque as a plain one.
Color Shaded(Color c) {
    return Color(c.r * MapTileSprite::kShade, c.g * MapTileSprite::kShade, c.b * MapTileSprite::kShade, c.a);
}

class MapDrawing : public fieldtest::FieldTest {};

TEST_F(MapDrawing, BakesCollidersTilesAndEmptyCellsTopRowFirstWithTheGridShaded) {
    engine::GameObject* object = engine::GameObject::Create("wall");
    auto* tilemap = object->AddComponent<engine::Tilemap>();
    // A tile with the Grid collider is baked as wall and one with None as floor. The space in the
    // second row is no tile at all, which is a third outcome.
    const engine::TilePalette palette = engine::ParseTilePalette({{"#", "Grid"}, {".", "None"}});
    // Cells x -1..1, y -1..0: the top row is y 0.
    const engine::TilemapTextBlock block = engine::ParseTilemapRows({-1, -1}, {"#..", " ##"}, palette);
    tilemap->SetTilesBlock(block.area, block.tiles);
    const engine::PixelBuffer pixels = MapTileSprite::Bake(*tilemap, kWall, kFloor);
    ASSERT_EQ(pixels.width, 3 * MapTileSprite::kPixelsPerCell);
    ASSERT_EQ(pixels.height, 2 * MapTileSprite::kPixelsPerCell);
    constexpr int k = MapTileSprite::kPixelsPerCell;
    struct Case {
        int column, row;
        Color32 expected;
    };
    // Column is x + 1 and row is -y, since the block starts at x -1 and its top row is y 0. A cell
    // is shaded when x + y is odd, also below zero: (-1, 0) sums to -1 and is shaded, (1, -1) sums
    // to 0 and is not.
    const std::vector<Case> cases = {
        {0, 0, Color32(Shaded(kWall))},   // (-1, 0): odd
        {1, 0, Color32(kFloor)},          // (0, 0): even
        {2, 0, Color32(Shaded(kFloor))},  // (1, 0): odd
        {0, 1, Color32(0, 0, 0, 0)},      // (-1, -1): no tile
        {1, 1, Color32(Shaded(kWall))},   // (0, -1): odd
        {2, 1, Color32(kWall)},           // (1, -1): even
    };
    // Two opposite corners of a cell are read, so a cell drawn too small or shifted shows up at an
    // edge. With 8 pixels a cell, column 2 of row 1 is read at (16, 8) and (23, 15).
    for (const Case& c : cases)
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{k - 1, k - 1}})
            EXPECT_EQ(PixelAt(pixels, c.column * k + dx, c.row * k + dy), c.expected)
                << "cell column " << c.column << ", row " << c.row;
}

TEST_F(MapDrawing, AnEmptyTileMapBakesNothing) {
    auto* tilemap = engine::GameObject::Create("none")->AddComponent<engine::Tilemap>();
    EXPECT_TRUE(MapTileSprite::Bake(*tilemap, kWall, kFloor).empty());
}

// Large maps take fewer pixels a cell; one beyond the largest texture is not drawn.
TEST_F(MapDrawing, LargeTileMapsTakeFewerPixelsACellUpToTheLargestTexture) {
    struct Case {
        int columns, rows, pixels;
    };
    // The longer side decides: 512 cells at 8 pixels fill 4096 exactly, 513 would need 4104 and
    // drop to 7, and 1000 rows fit at 4 (4000) but not at 5. From 4097 cells not even one pixel a
    // cell fits, so the answer is 0, as it is for a map with no columns.
    for (const Case& c : std::vector<Case>{
             {36, 32, 8}, {512, 1, 8}, {513, 2, 7}, {1, 1000, 4}, {4096, 4096, 1}, {4097, 1, 0}, {0, 5, 0}})
        EXPECT_EQ(MapTileSprite::PixelsPerCell(c.columns, c.rows), c.pixels) << c.columns << " x " << c.rows;
    engine::GameObject* object = engine::GameObject::Create("long");
    auto* tilemap = object->AddComponent<engine::Tilemap>();
    const engine::TilePalette palette = engine::ParseTilePalette({{"#", "Grid"}});
    // A single row one cell longer than the largest texture side, so the width alone rules the
    // bake out.
    const engine::TilemapTextBlock block =
        engine::ParseTilemapRows({0, 0}, {std::string(MapTileSprite::kMaxTextureSide + 1, '#')}, palette);
    tilemap->SetTilesBlock(block.area, block.tiles);
    EXPECT_TRUE(MapTileSprite::Bake(*tilemap, kWall, kFloor).empty());
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // The capture starts before the component is added, and no frame is run afterwards: the
    // refusal and its single warning must come out of AddComponent itself.
    testsupport::LogCapture log;
    object->AddComponent<MapTileSprite>();
    EXPECT_EQ(renderer->sprite(), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST_F(MapDrawing, TheSampleMapDrawsItsWallAndDitchOverTheirCellsBelowTheDefaultLayer) {
    MapObject* map = StartQuest(Manager(Sample()), 90001);
    ASSERT_NE(map, nullptr);
    for (const char* name : {"wall", "ditch"}) {
        engine::Transform* child = map->transform()->Find(name);
        ASSERT_NE(child, nullptr) << name;
        const auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>();
        const auto* tilemap = child->gameObject()->GetComponent<engine::Tilemap>();
        ASSERT_NE(renderer, nullptr) << name;
        ASSERT_NE(renderer->sprite(), nullptr) << name;
        const engine::BoundsInt cells = tilemap->cellBounds();
        // cellBounds has an exclusive upper end, so the difference is the number of cells. A cell
        // is one world unit, whatever number of pixels it was baked with.
        const float width = static_cast<float>(cells.xMax() - cells.xMin());
        const float height = static_cast<float>(cells.yMax() - cells.yMin());
        EXPECT_EQ(renderer->sprite()->worldSize(), engine::Vector2(width, height)) << name;
        // The pivot is the tile map's origin: the sprite's lower left corner is its lowest cell.
        EXPECT_EQ(renderer->sprite()->pivot, engine::Vector2(-cells.xMin() / width, -cells.yMin() / height))
            << name;
        EXPECT_EQ(renderer->sortingLayerName(), "InGameBG") << name;
    }
    // A lower layer value is drawn first, so the tile maps stay behind whatever is on the default
    // layer.
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromName("InGameBG"),
              engine::SortingLayer::GetLayerValueFromName(engine::SortingLayer::kDefault));
}

}  // namespace
