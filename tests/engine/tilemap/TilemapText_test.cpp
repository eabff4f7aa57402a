/*
 * Turns rows of text into a block of tiles through a palette that maps characters to tiles, and
 * checks the layout and the refusals. A palette is parsed first and then passed to the row parser,
 * whose cells refer to the palette's own tiles. Errors must say which row, column, byte or entry
 * is at fault.
 */
#include "engine/tilemap/TilemapText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tilemap/Tilemap.h"

using namespace engine;

namespace {

TilePalette Palette() {
    return ParseTilePalette({{"#", "Grid"}, {".", "None"}});
}

}  // namespace

TEST(TilemapTextTest, RowsRunFromTheTopDownAndABlankHoldsNoTile) {
    const TilePalette palette = Palette();
    // The origin is the bottom left cell, while the first string is the top row: "..#" lies at y =
    // 2 and "#. " at y = 3. Cell (x, y) of the block is at index x + 3 * y, counted from the
    // origin.
    const TilemapTextBlock block = ParseTilemapRows({-1, 2}, {"#. ", "..#"}, palette);
    EXPECT_EQ(block.area, BoundsInt({-1, 2, 0}, {3, 2, 1}));
    ASSERT_EQ(block.tiles.size(), 6u);
    // Bottom row first, x fastest: "..#" then "#. ".
    EXPECT_EQ(block.tiles[0], palette.at('.'));
    EXPECT_EQ(block.tiles[1], palette.at('.'));
    EXPECT_EQ(block.tiles[2], palette.at('#'));
    EXPECT_EQ(block.tiles[3], palette.at('#'));
    EXPECT_EQ(block.tiles[4], palette.at('.'));
    // The blank at the end of the top row, cell (1, 3) of the map.
    EXPECT_EQ(block.tiles[5], nullptr);
    EXPECT_EQ(palette.at('#')->colliderType, Tile::ColliderType::Grid);
    EXPECT_EQ(palette.at('.')->colliderType, Tile::ColliderType::None);

    // No rows is valid input and gives an area of no cells, though its depth stays 1.
    const TilemapTextBlock empty = ParseTilemapRows({5, 5}, {}, palette);
    EXPECT_EQ(empty.area.size, Vector3Int(0, 0, 1));
    EXPECT_TRUE(empty.tiles.empty());
}

TEST(TilemapTextTest, RefusesWhatItCannotPlaceNamingIt) {
    const TilePalette palette = Palette();
    // In the first limit case the origin itself is in range, but the second cell falls on
    // kCellLimit and is refused.
    const struct {
        Vector2Int origin;
        std::vector<std::string> rows;
        const char* fragment;
    } rowCases[] = {
        {{0, 0}, {"##", "#"}, "row 1 has 1 cells where the first has 2"},
        {{0, 0}, {"#", "#", "x"}, "row 2, column 0: 'x' is no key"},
        {{0, 0}, {std::string("#\xe3", 2)}, "column 1: byte 0xe3 is no key"},
        {{Tilemap::kCellLimit - 1, 0}, {"##"}, "reaches beyond"},
        {{0, -Tilemap::kCellLimit - 1}, {"#"}, "reaches beyond"},
    };
    for (const auto& c : rowCases) {
        SCOPED_TRACE(c.fragment);
        try {
            ParseTilemapRows(c.origin, c.rows, palette);
            ADD_FAILURE() << "no error";
        } catch (const TilemapTextError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
    // The blank cannot be a key because in the rows it already means no tile.
    const struct {
        std::map<std::string, std::string> entries;
        const char* fragment;
    } paletteCases[] = {
        {{{"##", "Grid"}}, "\"##\" is not one character"},
        {{{" ", "None"}}, "other than the blank"},
        {{{"", "None"}}, "not one character"},
        {{{"~", "Water"}}, "the collider type \"Water\""},
    };
    for (const auto& c : paletteCases) {
        SCOPED_TRACE(c.fragment);
        try {
            ParseTilePalette(c.entries);
            ADD_FAILURE() << "no error";
        } catch (const TilemapTextError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}
