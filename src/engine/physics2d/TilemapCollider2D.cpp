/*
 * Turns a set of occupied cells into few rectangles and gives each out as a polygon. SetCells
 * sorts the cells and drops repeats, then MergeCells rebuilds the rectangles in whole cells. The
 * cell size is applied only in AppendShapes, so SetCellSize needs no new merge. Both setters
 * finish with ShapeChanged, once the new state is in place.
 */
#include "engine/physics2d/TilemapCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

void TilemapCollider2D::SetCells(std::vector<Vector2Int> cells) {
    // Row by row, left to right.
    std::sort(cells.begin(), cells.end(),
              [](Vector2Int a, Vector2Int b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    cells_ = std::move(cells);
    MergeCells();
    ShapeChanged();
}

void TilemapCollider2D::SetCellSize(Vector2 size) {
    // The finite checks are needed because NaN passes both size comparisons.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0.0f || size.y <= 0.0f) {
        Debug::LogError("[Physics2D] TilemapCollider2D of '" + name() + "': cell size (" +
                        std::to_string(size.x) + ", " + std::to_string(size.y) +
                        ") refused (each side above 0); the size is kept.");
        return;
    }
    cellSize_ = size;
    ShapeChanged();
}

// Relies on cells_ being sorted by row, then column, without repeats. Cells (0, 0), (1, 0), (0,
// 1), (1, 1) give two runs of two, then one block of 2 by 2.
void TilemapCollider2D::MergeCells() {
    // Runs of neighbouring cells along each row.
    std::vector<Block> runs;
    for (Vector2Int cell : cells_) {
        if (!runs.empty()) {
            Block& last = runs.back();
            if (last.min.y == cell.y && last.min.x + last.count.x == cell.x) {
                ++last.count.x;
                continue;
            }
        }
        runs.push_back(Block{cell, {1, 1}});
    }
    // A run over the same columns as a block that reaches it from the row below extends it.
    blocks_.clear();
    std::vector<std::size_t> below, reached;  // blocks that reach the row below / this row
    bool first = true;
    int row = 0;
    for (const Block& run : runs) {
        if (first || run.min.y != row) {
            // An empty row in between leaves nothing to extend, so no block stretches across a
            // gap.
            below = !first && run.min.y == row + 1 ? reached : std::vector<std::size_t>{};
            reached.clear();
            row = run.min.y;
            first = false;
        }
        const auto same = std::find_if(below.begin(), below.end(), [&](std::size_t index) {
            return blocks_[index].min.x == run.min.x && blocks_[index].count.x == run.count.x;
        });
        if (same != below.end()) {
            ++blocks_[*same].count.y;
            reached.push_back(*same);
            continue;
        }
        blocks_.push_back(run);
        reached.push_back(blocks_.size() - 1);
    }
}

void TilemapCollider2D::AppendShapes(std::vector<ColliderShape2D>& shapes) const {
    for (const Block& block : blocks_) {
        // Edges are computed from whole cell numbers, so blocks side by side share exactly the
        // same edge.
        const float x0 = block.min.x * cellSize_.x;
        const float y0 = block.min.y * cellSize_.y;
        const float x1 = (block.min.x + block.count.x) * cellSize_.x;
        const float y1 = (block.min.y + block.count.y) * cellSize_.y;
        const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        shapes.push_back(ColliderShape2D::Polygon(corners));
    }
}

}  // namespace engine
