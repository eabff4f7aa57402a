#pragma once
// A recycling grid view: items laid out in rows of `columns` cells inside the viewport's content,
// only the rows in view holding a cell. Cells are copies of one cell template (SetupCellTemplate
// names it), made as the view needs them and reused for other items as it scrolls; a reused cell
// gets the new item through UpdateContent. Partial: vertical scrolling by code (ScrollTo, Scroll
// position); dragging comes with the out-game screens that scroll by hand.
//
// AnimationStartTime is the unscaled engine time (seconds) at which the cell template was set up,
// on the first UpdateContents; the cells' entry animations are timed from it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Shared state of a grid's cells; empty by default.
class KorvoGridScrollContext {};

template <class TItem, class TContext>
class KorvoGridScrollCell : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;

    // The item shown; called whenever the cell takes an item.
    virtual void UpdateContent(const TItem& itemData) = 0;
    virtual void ResetAnimationParam() {}
    virtual engine::Task<void> InAnimation(engine::CancellationToken) { co_return; }
    // The final look: scale one, alpha 1.
    void NonAnimationSetup() {
        transform()->SetLocalScale(engine::Vector3::one);
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    }
    // Position of the item shown in the grid's list; -1 while the cell holds none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index) { itemIndex_ = index; }

  private:
    int itemIndex_ = -1;
};

template <class TCell, class TItem, class TContext>
class KorvoGridScroll : public engine::Behaviour {
  public:
    // --- settings ---
    engine::ObjectRef<engine::RectTransform> viewport;
    // Parent of the cells, under the viewport.
    engine::ObjectRef<engine::RectTransform> content;
    engine::ObjectRef<engine::CanvasGroup> cellParentCanvasGroup;
    int columns = 4;
    engine::Vector2 cellSize{200.0f, 200.0f};
    engine::Vector2 spacing{20.0f, 20.0f};

    // The cells collected by GetCellList (the grid's derived views fill it).
    std::vector<TCell*> cellList;

    bool IsSetupFinish() const { return setupFinish_; }
    double AnimationStartTime() const { return animationStartTime_; }
    virtual double IconAnimationInterval() const { return 300.0; }
    const std::vector<TItem>& Items() const { return items_; }
    // Offset of the content in pixels from its top (0: the first row at the top edge).
    float ScrollPosition() const { return scrollPosition_; }

    virtual void UpdateContents(std::vector<TItem> items) {
        items_ = std::move(items);
        if (!setupFinish_) {
            SetupCellTemplate();
            animationStartTime_ = engine::Time::unscaledTime();
            setupFinish_ = true;
        }
        scrollPosition_ = std::clamp(scrollPosition_, 0.0f, MaxScroll());
        Refresh();
    }
    virtual engine::Task<void> InAnimation(engine::CancellationToken) { co_return; }

    // The active cells of the rows in view, in item order.
    std::vector<TCell*> GetCellList() const {
        std::vector<TCell*> list;
        for (const engine::ObjectRef<TCell>& ref : cells_)
            if (TCell* cell = ref.Get(); cell && cell->gameObject()->activeSelf() && cell->ItemIndex() >= 0)
                list.push_back(cell);
        std::sort(list.begin(), list.end(),
                  [](const TCell* a, const TCell* b) { return a->ItemIndex() < b->ItemIndex(); });
        return list;
    }
    // Every active cell in its final look.
    void NonAnimationSetup() {
        for (TCell* cell : GetCellList())
            cell->NonAnimationSetup();
    }
    void SetScrollPosition(float position) {
        scrollPosition_ = std::clamp(position, 0.0f, MaxScroll());
        Refresh();
    }
    // Scrolls so that the item's row sits at `alignment` of the viewport (0: the top edge), over
    // `duration` seconds of unscaled time.
    void ScrollTo(int index, float duration, engine::Ease ease, float alignment) {
        const int row = columns > 0 ? index / columns : 0;
        const float target = std::clamp(static_cast<float>(row) * RowPitch() - alignment * ViewportHeight(),
                                        0.0f, MaxScroll());
        scrollTween_.Kill();
        if (duration <= 0.0f) {
            SetScrollPosition(target);
            return;
        }
        engine::ObjectRef<KorvoGridScroll> self(this);
        scrollTween_ = engine::Tween::To(
                           [self](float value) {
                               if (KorvoGridScroll* grid = self.Get()) grid->SetScrollPosition(value);
                           },
                           scrollPosition_, target, duration)
                           .SetEase(ease)
                           .SetUpdate(true)
                           .SetLink(gameObject());
    }

  protected:
    virtual void SetupCellTemplate() = 0;
    // The template the cells are copied from (kept inactive).
    void Setup(engine::GameObject* cellTemplate) { cellTemplate_ = cellTemplate; }

    float RowPitch() const { return cellSize.y + spacing.y; }
    float ViewportHeight() const {
        const engine::RectTransform* view = viewport.Get();
        return view ? view->rect().height : 0.0f;
    }
    float MaxScroll() const {
        const int rows = RowCount();
        const float height = rows > 0 ? static_cast<float>(rows) * RowPitch() - spacing.y : 0.0f;
        return std::max(0.0f, height - ViewportHeight());
    }
    int RowCount() const {
        return columns > 0 ? (static_cast<int>(items_.size()) + columns - 1) / columns : 0;
    }

    // Lays the rows in view out, reusing the cells of the rows that left it.
    void Refresh() {
        if (columns <= 0) return;
        const int rows = RowCount();
        const float pitch = RowPitch();
        const int firstRow = pitch > 0.0f ? static_cast<int>(std::floor(scrollPosition_ / pitch)) : 0;
        const int lastRow = pitch > 0.0f
                                ? static_cast<int>(std::floor((scrollPosition_ + ViewportHeight()) / pitch))
                                : rows - 1;
        const int first = std::max(0, firstRow) * columns;
        const int end =
            std::min(static_cast<int>(items_.size()), (std::min(lastRow, rows - 1) + 1) * columns);
        // Cells whose item left the view are free.
        std::vector<TCell*> free;
        for (const engine::ObjectRef<TCell>& ref : cells_) {
            TCell* cell = ref.Get();
            if (!cell) continue;
            if (cell->ItemIndex() < first || cell->ItemIndex() >= end || !cell->gameObject()->activeSelf()) {
                if (cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
                cell->SetItemIndex(-1);
                free.push_back(cell);
            }
        }
        for (int i = first; i < end; ++i) {
            TCell* cell = CellShowing(i);
            if (!cell) {
                cell = free.empty() ? MakeCell() : free.back();
                if (!free.empty()) free.pop_back();
                if (!cell) return;
                cell->SetItemIndex(i);
                Place(*cell, i);
                cell->gameObject()->SetActive(true);
                cell->UpdateContent(items_[static_cast<std::size_t>(i)]);
            } else {
                Place(*cell, i);
            }
        }
    }

  private:
    TCell* CellShowing(int index) const {
        for (const engine::ObjectRef<TCell>& ref : cells_)
            if (TCell* cell = ref.Get(); cell && cell->ItemIndex() == index) return cell;
        return nullptr;
    }
    TCell* MakeCell() {
        const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        engine::GameObject* original = cellTemplate_.Get();
        engine::RectTransform* parent = content.Get();
        if (!registry || !original || !parent) return nullptr;
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *original, parent->transform());
        TCell* cell = made->GetComponent<TCell>();
        if (!cell) {
            engine::Destroy(made);
            return nullptr;
        }
        cells_.emplace_back(cell);
        return cell;
    }
    void Place(TCell& cell, int index) {
        auto* rect = cell.gameObject()->template GetComponent<engine::RectTransform>();
        if (!rect) return;
        const int row = index / columns;
        const int column = index % columns;
        rect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
        rect->SetPivot(engine::Vector2(0.0f, 1.0f));
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition(engine::Vector2(static_cast<float>(column) * (cellSize.x + spacing.x),
                                                  -static_cast<float>(row) * RowPitch() + scrollPosition_));
    }

    std::vector<TItem> items_;
    std::vector<engine::ObjectRef<TCell>> cells_;
    engine::ObjectRef<engine::GameObject> cellTemplate_;
    bool setupFinish_ = false;
    double animationStartTime_ = 0.0;
    float scrollPosition_ = 0.0f;
    engine::Tween scrollTween_;
};

// The serialised fields of the grid's base, for the registrations of its views.
template <class TGrid>
engine::ComponentFields<TGrid> KorvoGridScrollFields() {
    return engine::ComponentFields<TGrid>()
        .Field("viewport", &TGrid::viewport)
        .Field("content", &TGrid::content)
        .Field("cellParentCanvasGroup", &TGrid::cellParentCanvasGroup)
        .Field("columns", &TGrid::columns)
        .Field("cellSize", &TGrid::cellSize)
        .Field("spacing", &TGrid::spacing);
}
