#pragma once
// The vertical list view of the out-game screens: a recycling view (engine RecyclingView) of one
// cell a line, copies of cellPrefab, cellSize long along the list. Its entry slides the cell
// container (cellContainer, laid over the viewport) up from half its height and fades the cells'
// parent group in over 0.5 s, then takes taps (the group blocks raycasts). A list without a
// container keeps its cells under the content, and its entry only fades.
//
// A screen derives a view (a cell class on KorvoScrollRectCell) and gives the items with
// UpdateContents; for an entry: AnimationParamReset(), then await InAnimationAsync.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/EngineComponents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/lists/KorvoGridScroll.h"
#include "outgame/ui/lists/RecycledCells.h"

// Shared state of a list's cells; empty by default.
class KorvoScrollContext {};

template <class TItemData, class TContext = KorvoScrollContext>
class KorvoScrollRectCell : public RecycledCell<TContext> {
  public:
    // The item shown; called whenever the cell takes an item. Empty here.
    virtual void UpdateContent(const TItemData&) {}
};

template <class TCell, class TItemData, class TContext = KorvoScrollContext>
class KorvoScrollRect : public RecycledItemsView<TCell, TItemData, TContext> {
  public:
    using RecycledItemsView<TCell, TItemData, TContext>::cellContainer;
    using RecycledItemsView<TCell, TItemData, TContext>::cellSize;
    using RecycledItemsView<TCell, TItemData, TContext>::cellsPerLine;
    using RecycledItemsView<TCell, TItemData, TContext>::horizontal;

    static constexpr float kEntrySeconds = 0.5f;

    // --- settings ---
    engine::ObjectRef<engine::GameObject> cellPrefab;
    engine::ObjectRef<engine::CanvasGroup> cellParentCanvasGroup;

    KorvoScrollRect() {
        horizontal = false;
        cellsPerLine = 1;
        cellSize = engine::Vector2(0.0f, 100.0f);
    }

    engine::GameObject* CellPrefab() const { return cellPrefab.Get(); }
    // The cell's length along the list.
    float CellSize() const { return cellSize.y; }
    void SetCellSize(float length) { cellSize.y = length; }

    virtual void UpdateContents(std::vector<TItemData> items) { this->SetItems(std::move(items)); }

    // Before the entry: the container half its height down, the cells' group transparent.
    void AnimationParamReset() {
        if (engine::RectTransform* container = cellContainer.Get())
            container->SetAnchoredPosition(engine::Vector2(0.0f, -0.5f * container->rect().height));
        if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) group->SetAlpha(0.0f);
    }
    // The container back to y 0 and the group to alpha 1 together over 0.5 s, tweens bound to
    // `baseObject` (the panel owning the list); then taps. Cancelled meanwhile: ends with the
    // cancellation, taps unchanged.
    engine::Task<void> InAnimationAsync(engine::GameObject* baseObject,
                                        engine::CancellationToken cancellationToken) {
        engine::Tween slide;
        if (engine::RectTransform* container = cellContainer.Get()) {
            engine::ObjectRef<engine::RectTransform> ref(container);
            const engine::Vector2 from = container->anchoredPosition();
            slide = engine::Tween::To(
                        [ref, from](float y) {
                            if (engine::RectTransform* c = ref.Get())
                                c->SetAnchoredPosition(engine::Vector2(from.x, y));
                        },
                        from.y, 0.0f, kEntrySeconds)
                        .SetLink(baseObject);
        }
        engine::Tween fade;
        if (engine::CanvasGroup* group = cellParentCanvasGroup.Get())
            fade = korvolists::FadeGroup(*group, 1.0f, kEntrySeconds, baseObject);
        co_await slide.ToTask();
        co_await fade.ToTask();
        cancellationToken.ThrowIfCancellationRequested();
        if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) group->SetBlocksRaycasts(true);
    }
    // Puts item `index` (clamped to the list) at the top of the view at once, a frame after the
    // pending layouts are rebuilt; nothing for fewer than two items. Bound to the view.
    engine::Task<void> JumpToIndex(int index) {
        const int count = static_cast<int>(this->Items().size());
        if (count < 2) co_return;
        index = std::clamp(index, 0, count - 1);
        engine::LayoutRebuilder::Flush();
        co_await engine::NextFrame();
        this->SetScrollOffset(this->OffsetOfIndex(index, 0.0f));
    }

  protected:
    engine::GameObject* CellTemplate() const override { return cellPrefab.Get(); }
};

// The serialised fields of the list's base, for the registrations of its views (cellSize as the
// recycling view's [x, y]).
template <class TList>
engine::ComponentFields<TList> KorvoScrollRectFields() {
    return engine::ComponentFields<TList>()
        .Include(engine::RecyclingViewFields())
        .Field("cellPrefab", &TList::cellPrefab)
        .Field("cellParentCanvasGroup", &TList::cellParentCanvasGroup);
}
