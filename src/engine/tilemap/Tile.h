#pragma once
// A tile: what a tile map holds in a cell. Tiles are shared between cells and tile maps by
// pointer (std::shared_ptr<const Tile>).

namespace engine {

struct Tile {
    // Whether the cell takes part in its tile map's collider: Grid fills the whole cell.
    enum class ColliderType { None = 0, Grid = 1 };

    ColliderType colliderType = ColliderType::None;
};

}  // namespace engine
