#pragma once
// A tile map: tiles on the square cells of one layer (z 0); cell (x, y) covers [x, x + 1) x
// [y, y + 1) of the object's local space. Its cell bounds hold every cell set as part of a block,
// with or without a tile, and are empty before the first block. A TilemapCollider2D on the same
// object takes the cells whose tile has a collider each time the tiles change. Cells lie within
// kCellLimit of the origin on both axes. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/BoundsInt.h"
#include "engine/object/Component.h"
#include "engine/tilemap/Tile.h"

namespace engine {

class Tilemap : public Component {
  public:
    static constexpr int kCellLimit = 1 << 20;

    BoundsInt cellBounds() const { return bounds_; }
    bool HasTile(Vector3Int cell) const { return Find(cell) != nullptr; }
    // None for a cell without a tile.
    Tile::ColliderType GetColliderType(Vector3Int cell) const;

    // The tiles of `area`, x fastest, then y (tiles.size() is size x times size y); nullptr leaves
    // a cell without a tile. The area must lie in the layer (z from 0 to 1) and within the limit,
    // and the tiles fill it exactly; anything else is refused with an error and changes nothing.
    void SetTilesBlock(BoundsInt area, std::span<const std::shared_ptr<const Tile>> tiles);
    // The tiles and cell bounds of another tile map, in place of this one's (copies of objects).
    void CopyTilesFrom(const Tilemap& other);

  private:
    static std::uint64_t Key(int x, int y);
    const Tile* Find(Vector3Int cell) const;
    void UpdateCollider() const;

    std::unordered_map<std::uint64_t, std::shared_ptr<const Tile>> tiles_;
    BoundsInt bounds_;
};

}  // namespace engine
