#pragma once
// The collider of a tile map: one square of cellSize per occupied cell, cell (x, y) covering
// [x, x + 1) x [y, y + 1) times cellSize in local space. Neighbouring cells become one piece
// (runs along a row, then equal runs of neighbouring rows), which keeps large maps to few pieces.
// The tile map that owns the cells sets them.
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class TilemapCollider2D : public Collider2D {
  public:
    // The occupied cells; duplicates count once. Replaces the previous cells.
    void SetCells(std::vector<Vector2Int> cells);
    const std::vector<Vector2Int>& cells() const { return cells_; }
    Vector2 cellSize() const { return cellSize_; }
    // Each side above 0; other values are refused with an error.
    void SetCellSize(Vector2 size);

  protected:
    void AppendShapes(std::vector<ColliderShape2D>& shapes) const override;

  private:
    // Cells merged into rectangles: min cell and cell count along x and y.
    struct Block {
        Vector2Int min;
        Vector2Int count;
    };
    void MergeCells();

    std::vector<Vector2Int> cells_;
    std::vector<Block> blocks_;
    Vector2 cellSize_{1.0f, 1.0f};
};

}  // namespace engine
