/*
 * Lays out a long list and shows it through a small pool of cells. Setting the item count sizes
 * the content, clamps the offset and rebinds; scrolling and size changes come in through the two
 * overridden events. All these paths end in UpdateVisibleCells, which grows the pool, finds the
 * lines in view and gives each slot its item. The pool lives in three parallel vectors that share
 * the slot number. The content's length is written only when the item count is set, so set it
 * again after changing a size, spacing or margin.
 */
#include "engine/ui/RecyclingView.h"

#include <algorithm>
#include <cmath>

namespace engine {

int RecyclingView::LineCount() const {
    const int perLine = std::max(1, cellsPerLine);
    // Rounds up so that a partly filled last line counts: 10 items at 4 per line give (10 + 3) / 4
    // = 3 lines.
    return (itemCount_ + perLine - 1) / perLine;
}

float RecyclingView::LinePitch() const {
    return scrollsVertically() ? cellSize.y + spacing.y : cellSize.x + spacing.x;
}

float RecyclingView::ViewportLength() const {
    const Rect view = ViewBounds();
    return scrollsVertically() ? view.height : view.width;
}

float RecyclingView::ContentLength() const {
    const int lines = LineCount();
    // Each pitch includes one spacing, but none follows the last line: 3 lines of pitch 110 with
    // spacing 10 take 330 - 10 = 320.
    const float body =
        lines > 0 ? static_cast<float>(lines) * LinePitch() - (scrollsVertically() ? spacing.y : spacing.x)
                  : 0.0f;
    return headMargin + body + tailMargin;
}

float RecyclingView::MaxScrollOffset() const {
    return std::max(0.0f, ContentLength() - ViewportLength());
}

float RecyclingView::ScrollOffset() const {
    const RectTransform* moved = content.Get();
    if (!moved) return 0.0f;
    // Scrolling on moves vertical content up (positive y) but horizontal content left (negative
    // x), hence the changed sign.
    return scrollsVertically() ? moved->anchoredPosition().y : -moved->anchoredPosition().x;
}

void RecyclingView::SetScrollOffset(float offset) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    StopMovement();
    const float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    moved->SetAnchoredPosition(scrollsVertically() ? Vector2(0.0f, clamped) : Vector2(-clamped, 0.0f));
    // The move above does not go through NotifyIfChanged, so the cells are brought up to date
    // here.
    UpdateVisibleCells(false);
}

float RecyclingView::OffsetOfIndex(int index, float alignment) const {
    const int perLine = std::max(1, cellsPerLine);
    const int line = std::clamp(index, 0, std::max(0, itemCount_ - 1)) / perLine;
    const float cellLength = scrollsVertically() ? cellSize.y : cellSize.x;
    // With a viewport of 500, cells of 100 and alignment 0.5, the line's start is moved back by
    // 200, which centres the cell.
    const float at =
        headMargin + static_cast<float>(line) * LinePitch() - alignment * (ViewportLength() - cellLength);
    return std::clamp(at, 0.0f, MaxScrollOffset());
}

int RecyclingView::SlotOf(int index) const {
    // Hidden slots hold -1, so a search for a negative index would otherwise find one of them.
    if (index < 0) return -1;
    const auto it = std::find(indices_.begin(), indices_.end(), index);
    return it == indices_.end() ? -1 : static_cast<int>(it - indices_.begin());
}

void RecyclingView::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    LayoutContent();
    if (RectTransform* moved = content.Get()) {
        // A shorter list can leave the old offset past the new end: with a new maximum of 300, an
        // offset of 800 becomes 300.
        const float clamped = std::clamp(ScrollOffset(), 0.0f, MaxScrollOffset());
        moved->SetAnchoredPosition(scrollsVertically() ? Vector2(0.0f, clamped) : Vector2(-clamped, 0.0f));
    }
    UpdateVisibleCells(true);
}

void RecyclingView::RefreshCells() {
    UpdateVisibleCells(true);
}

void RecyclingView::OnScrolled() {
    // The cells are updated before the base class tells its listeners, so a listener finds the
    // slots matching the new offset.
    UpdateVisibleCells(false);
    ScrollRect::OnScrolled();
}

void RecyclingView::OnRectTransformDimensionsChange() {
    if (itemCount_ > 0) UpdateVisibleCells(false);
}

void RecyclingView::LayoutContent() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const float length = ContentLength();
    if (scrollsVertically()) {
        // Anchored along the viewport's top edge with the pivot at the top left, the content's y
        // position equals the scroll offset. A size delta of 0 across keeps it as wide as its
        // parent.
        moved->SetAnchorMin(Vector2(0.0f, 1.0f));
        moved->SetAnchorMax(Vector2(1.0f, 1.0f));
        moved->SetPivot(Vector2(0.0f, 1.0f));
        moved->SetSizeDelta(Vector2(0.0f, length));
    } else {
        moved->SetAnchorMin(Vector2(0.0f, 0.0f));
        moved->SetAnchorMax(Vector2(0.0f, 1.0f));
        moved->SetPivot(Vector2(0.0f, 1.0f));
        moved->SetSizeDelta(Vector2(length, 0.0f));
    }
}

RectTransform* RecyclingView::CellParent() const {
    if (RectTransform* container = cellContainer.Get()) return container;
    return content.Get();
}

void RecyclingView::GrowCells() {
    RectTransform* parent = CellParent();
    const float pitch = LinePitch();
    if (!parent || pitch <= 0.0f) return;
    // A viewport of 500 with pitch 110 gives ceil(4.55) + 1 = 6 lines; the extra one covers a
    // position where both end lines are cut.
    const int lines = static_cast<int>(std::ceil(ViewportLength() / pitch)) + 1;
    const int wanted = lines * std::max(1, cellsPerLine);
    while (static_cast<int>(cells_.size()) < wanted) {
        GameObject* cell = CreateCell(*parent);
        if (!cell) return;
        // A new cell stays hidden with index -1 until UpdateVisibleCells gives it an item. The
        // three vectors must grow together.
        cell->SetActive(false);
        cells_.emplace_back(cell);
        indices_.push_back(-1);
        lastBound_.push_back(-1);
    }
}

void RecyclingView::Place(GameObject& cell, int index, float offset) const {
    auto* rect = dynamic_cast<RectTransform*>(cell.transform());
    if (!rect) return;
    const int perLine = std::max(1, cellsPerLine);
    // Distance from the parent's head edge. The offset is 0 for cells under the content, which
    // already moves them.
    const float along = headMargin + static_cast<float>(index / perLine) * LinePitch() - offset;
    const int across = index % perLine;
    const bool vertical = scrollsVertically();
    const bool stretch = (vertical ? cellSize.x : cellSize.y) <= 0.0f;
    rect->SetAnchorMin(stretch && !vertical ? Vector2(0.0f, 0.0f) : Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(stretch && vertical ? Vector2(1.0f, 1.0f) : Vector2(0.0f, 1.0f));
    rect->SetPivot(Vector2(0.0f, 1.0f));
    rect->SetSizeDelta(stretch ? (vertical ? Vector2(0.0f, cellSize.y) : Vector2(cellSize.x, 0.0f))
                               : cellSize);
    // Both axes are measured from the parent's top left corner, so distances downwards are
    // negative.
    rect->SetAnchoredPosition(scrollsVertically()
                                  ? Vector2(static_cast<float>(across) * (cellSize.x + spacing.x), -along)
                                  : Vector2(along, -static_cast<float>(across) * (cellSize.y + spacing.y)));
}

void RecyclingView::UpdateVisibleCells(bool rebindAll) {
    // Making, activating or binding a cell can change sizes and call back into this method; such a
    // nested call returns at once. The guard object clears the flag on every way out.
    if (updating_) return;
    updating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    if (itemCount_ > 0) GrowCells();
    const int perLine = std::max(1, cellsPerLine);
    const int poolLines = static_cast<int>(cells_.size()) / perLine;
    const float pitch = LinePitch();
    const float offset = ScrollOffset();
    const float cellLength = scrollsVertically() ? cellSize.y : cellSize.x;
    // Cells under a container follow the offset; under the content they stay put.
    const bool moveCells = cellContainer.Get() != nullptr;
    const float placeOffset = moveCells ? offset : 0.0f;
    // The lines that reach into (offset, offset + viewport length): cell end past the head edge,
    // cell start before the tail edge.
    const int firstLine =
        pitch > 0.0f
            ? std::max(0, static_cast<int>(std::floor((offset - headMargin - cellLength) / pitch)) + 1)
            : 0;
    // With pitch 110, cells of 100, no head margin, offset 250 and viewport 500, the first line is
    // floor(150 / 110) + 1 = 2 and the last is ceil(750 / 110) - 1 = 6.
    const int lastLine =
        pitch > 0.0f
            ? std::min(LineCount() - 1,
                       static_cast<int>(std::ceil((offset + ViewportLength() - headMargin) / pitch)) - 1)
            : LineCount() - 1;
    for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
        GameObject* cell = cells_[slot].Get();
        if (!cell) continue;
        const int lineSlot = static_cast<int>(slot) / perLine;
        // The line of [firstLine, firstLine + poolLines) that this line slot holds.
        const int line =
            poolLines > 0 ? firstLine + ((lineSlot - firstLine % poolLines) + poolLines) % poolLines : -1;
        const int index = line * perLine + static_cast<int>(slot) % perLine;
        const bool shown = line >= 0 && line <= lastLine && index < itemCount_;
        if (!shown) {
            indices_[slot] = -1;
            if (cell->activeSelf()) cell->SetActive(false);
            continue;
        }
        if (indices_[slot] == index && !rebindAll) {
            // The item is unchanged, but a cell under the container has to follow the offset on
            // each scroll.
            if (moveCells) Place(*cell, index, placeOffset);
            continue;
        }
        // A first binding (-1) and a rebinding to the same item do not count as reuse.
        if (lastBound_[slot] >= 0 && lastBound_[slot] != index) ++cellsReused_;
        indices_[slot] = lastBound_[slot] = index;
        Place(*cell, index, placeOffset);
        if (!cell->activeSelf()) cell->SetActive(true);
        BindCell(static_cast<int>(slot), index);
    }
}

}  // namespace engine
