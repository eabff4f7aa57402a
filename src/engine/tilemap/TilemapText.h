#pragma once
// Tiles written as text, the form tile maps take in content. A palette maps one-character keys to
// the collider type of their tile by name ("None", "Grid"); the blank is no key. A block is one
// string per row, the top row first, every row as long as the first: each character is a key of
// the palette, or a blank for a cell without a tile. The block's lower-left cell is `origin`.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/BoundsInt.h"
#include "engine/math/Vector2Int.h"
#include "engine/tilemap/Tile.h"

namespace engine {

class TilemapTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using TilePalette = std::map<char, std::shared_ptr<const Tile>>;

// A block ready for Tilemap::SetTilesBlock.
struct TilemapTextBlock {
    BoundsInt area;
    std::vector<std::shared_ptr<const Tile>> tiles;
};

// Throws TilemapTextError naming the key or collider type it refuses.
TilePalette ParseTilePalette(const std::map<std::string, std::string>& entries);
// Throws TilemapTextError naming the row and column it refuses, or a block that would reach
// beyond Tilemap::kCellLimit.
TilemapTextBlock ParseTilemapRows(Vector2Int origin, const std::vector<std::string>& rows,
                                  const TilePalette& palette);

}  // namespace engine
