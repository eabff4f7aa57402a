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
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectClone.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingView.h"
#include "outgame/ui/lists/KorvoGridScroll.h"

// Shared state of a list's cells; empty by default.
class KorvoScrollContext {};

template <class TItemData, class TContext = KorvoScrollContext>
class KorvoScrollRectCell : public engine::Behaviour {
  public:
    // The item shown; called whenever the cell takes an item. Empty here.
    virtual void UpdateContent(const TItemData&) {}
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index) { itemIndex_ = index; }
    TContext* Context() const { return context_; }
    void SetContext(TContext* context) { context_ = context; }

  private:
    int itemIndex_ = -1;
    TContext* context_ = nullptr;
};

template <class TCell, class TItemData, class TContext = KorvoScrollContext>
class KorvoScrollRect : public engine::RecyclingView {
  public:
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

    const std::vector<TItemData>& Items() const { return items_; }
    TContext& Context() { return context_; }
    virtual void UpdateContents(std::vector<TItemData> items) {
        items_ = std::move(items);
        SetItemCount(static_cast<int>(items_.size()));
    }
    // The cell showing item `index`, or nullptr.
    TCell* CellShowing(int index) const {
        const int slot = SlotOf(index);
        return slot < 0 ? nullptr : cellsBySlot_[static_cast<std::size_t>(slot)].Get();
    }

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
        if (items_.size() < 2) co_return;
        index = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
        engine::LayoutRebuilder::Flush();
        co_await engine::NextFrame();
        SetScrollOffset(OffsetOfIndex(index, 0.0f));
    }

  protected:
    engine::GameObject* CreateCell(engine::RectTransform& parent) override {
        const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        engine::GameObject* original = cellPrefab.Get();
        if (!registry || !original) return nullptr;
        engine::GameObject* made = engine::ObjectClone::Instantiate(*registry, *original, parent.transform());
        TCell* cell = made->GetComponent<TCell>();
        if (!cell) {
            engine::Destroy(made);
            return nullptr;
        }
        cell->SetContext(&context_);
        cellsBySlot_.emplace_back(cell);
        return made;
    }
    void BindCell(int slot, int index) override {
        TCell* cell = cellsBySlot_[static_cast<std::size_t>(slot)].Get();
        if (!cell) return;
        cell->SetItemIndex(index);
        cell->UpdateContent(items_[static_cast<std::size_t>(index)]);
    }

  private:
    std::vector<TItemData> items_;
    std::vector<engine::ObjectRef<TCell>> cellsBySlot_;
    TContext context_;
};

// The serialised fields of the list's base, for the registrations of its views.
template <class TList>
engine::ComponentFields<TList> KorvoScrollRectFields() {
    return engine::ComponentFields<TList>()
        .Include(engine::RecyclingViewFields())
        .Field("cellPrefab", &TList::cellPrefab)
        .Field("cellParentCanvasGroup", &TList::cellParentCanvasGroup)
        .Property("cellSize", &TList::CellSize, &TList::SetCellSize);
}
