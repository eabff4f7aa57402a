#pragma once
// A scroll view over many items that shows them through a fixed set of cells: lines of
// cellsPerLine cells (rows of a vertical view, columns of a horizontal one), only the lines in
// the viewport holding items. The set is made once, as many lines as the viewport can show at
// any position plus one, whatever the item count; as the content moves, the cell slots of the
// lines that left the view are rebound to the lines that entered it (BindCell). A derived view
// makes the cells (CreateCell) and fills them (BindCell).
//
// Layout: the view owns the content's placement along its axis (anchored at the viewport's head
// edge, its length headMargin + lines x pitch - spacing + tailMargin); cell k of line L sits at
// headMargin + L x pitch along the axis and k x (cell size + spacing) across it, its top-left
// corner there (a cell size of 0 across stretches the cell over the content's width). The scroll
// offset is the distance the content has moved from the head (0: the first line at the head
// edge).
//
// The cells live under the content, which carries them as it moves; or, when cellContainer is
// set (a rect laid over the viewport, not under the content), under the container, where the
// view moves them by the offset itself, so that the container can be moved or faded as a whole.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingView : public ScrollRect {
  public:
    // --- settings ---
    int cellsPerLine = 1;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    float headMargin = 0.0f;
    float tailMargin = 0.0f;
    ObjectRef<RectTransform> cellContainer;

    // Lays the view out for `count` items and binds every cell in view again (the items may
    // have changed). Keeps the scroll offset, clamped to the new length.
    void SetItemCount(int count);
    int itemCount() const { return itemCount_; }
    // Binds every cell in view again.
    void RefreshCells();

    // Scrolls along the axis: vertical unless only horizontal is set.
    bool scrollsVertically() const { return vertical || !horizontal; }
    int LineCount() const;
    float LinePitch() const;
    float ViewportLength() const;
    float ContentLength() const;
    float MaxScrollOffset() const;
    float ScrollOffset() const;
    // Moves the content to the offset, clamped to [0, MaxScrollOffset], stopping any inertia.
    void SetScrollOffset(float offset);
    // The offset that puts the line of item `index` at `alignment` of the viewport (0: its head
    // edge, 1: its tail edge), within [0, MaxScrollOffset].
    float OffsetOfIndex(int index, float alignment) const;

    // The cells made so far, in slot order, and the item each shows (-1: none, inactive).
    const std::vector<ObjectRef<GameObject>>& cells() const { return cells_; }
    int IndexAtSlot(int slot) const { return indices_[static_cast<std::size_t>(slot)]; }
    // The slot showing item `index`, or -1.
    int SlotOf(int index) const;
    int cellsMade() const { return static_cast<int>(cells_.size()); }
    // Times a made cell was bound to another item than the one it showed.
    int cellsReused() const { return cellsReused_; }

  protected:
    // One new cell under `parent` (the content), or nullptr when none can be made (the view then
    // shows what it has). Called only while the set grows.
    virtual GameObject* CreateCell(RectTransform& parent) = 0;
    // The cell of `slot` shows item `index` from now on; called after it is placed and active.
    virtual void BindCell(int slot, int index) = 0;

    void OnScrolled() override;
    void OnRectTransformDimensionsChange() override;

    // Places and binds the cells for the current offset; makes the set when it is short.
    void UpdateVisibleCells(bool rebindAll);

  private:
    void LayoutContent();
    void GrowCells();
    void Place(GameObject& cell, int index, float offset) const;
    RectTransform* CellParent() const;

    int itemCount_ = 0;
    std::vector<ObjectRef<GameObject>> cells_;
    std::vector<int> indices_;
    // The item each cell was last bound to, kept while it is hidden.
    std::vector<int> lastBound_;
    int cellsReused_ = 0;
    bool updating_ = false;
};

}  // namespace engine
