#pragma once
// The drawing of one tile map of a map template (its floor and walls, a ditch): at Awake it bakes
// the Tilemap of its object into one sprite for the SpriteRenderer beside it, kPixelsPerCell
// pixels a cell, fewer for a map wider or taller than kMaxTextureSide / kPixelsPerCell cells; a
// tile map beyond kMaxTextureSide cells on a side is not drawn (one warning naming it). Cells whose tile has
// a collider take `colliderColor` (walls, ditches), the other tiles `tileColor` (the floor), cells without a
// tile stay clear; every other cell is a shade darker so that the grid reads. The sprite's pivot is the tile
// map's origin, so cell (x, y) covers [x, x + 1) x [y, y + 1) of the object, as the tile map's own cells do.
// Without a render device or without tiles nothing is drawn.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {
class Tilemap;
}

class MapTileSprite : public engine::Behaviour {
  public:
    static constexpr int kPixelsPerCell = 8;
    static constexpr int kMaxTextureSide = 4096;
    // What the shaded cells (x + y odd) keep of their colour.
    static constexpr float kShade = 0.9f;

    // The pixels a cell of a tile map of that many cells; 0 when it is empty or too large to draw.
    static int PixelsPerCell(int columns, int rows);
    // The pixels of the tile map's cell bounds, the top row of cells first; empty without cells
    // or for a tile map too large to draw.
    static engine::PixelBuffer Bake(const engine::Tilemap& tilemap, engine::Color colliderColor,
                                    engine::Color tileColor);

    engine::Color colliderColor = engine::Color(0.55f, 0.58f, 0.66f, 1.0f);
    engine::Color tileColor = engine::Color(0.30f, 0.52f, 0.30f, 1.0f);

  protected:
    void Awake() override;
};
