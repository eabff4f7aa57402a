#pragma once
// The grid view of the out-game screens: a recycling view (engine RecyclingView: one set of cells
// made from the viewport, rebound to items as the content moves) of cells copied from one cell
// template, with the entry the screens share: the cells pop in one after another,
// IconAnimationInterval apart, each with the reward sound, and the grid takes taps only when all
// have (its cell parent's canvas group then blocks raycasts).
//
// A screen derives a view, names its cell template in SetupCellTemplate (Setup) and gives the
// items with UpdateContents; the first call sets the view up (IsSetupFinish, AnimationStartTime:
// the unscaled engine time in seconds at that moment). Concrete views collect cellList with
// GetCellList right after their first UpdateContents and keep it for their entries.
// An animated entry: AnimationParamReset(true), then InAnimation(ct); without one,
// AnimationParamReset(false) (taps at once) or NonAnimationSetup().
#include <algorithm>
#include <utility>
#include <vector>

#include "core/sound/UiSound.h"
#include "engine/loop/Time.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/EngineComponents.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/lists/RecycledCells.h"

// Shared state of a grid's cells; empty by default.
class KorvoGridScrollContext {};

namespace korvolists {
// OutGameSound.Kind RewardItemAcquisition, the sound of a cell's entry.
inline constexpr int kRewardItemAcquisitionSound = 7000;
// The scale a cell pops in from, and the seconds of its pop.
inline constexpr float kEntryScale = 1.3f;
inline constexpr float kEntrySeconds = 0.2f;

// Tweens the group's alpha to `to` over `seconds`, bound to `link`.
inline engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float seconds,
                               engine::GameObject* link) {
    engine::ObjectRef<engine::CanvasGroup> ref(&group);
    return engine::Tween::To(
               [ref](float alpha) {
                   if (engine::CanvasGroup* g = ref.Get()) g->SetAlpha(alpha);
               },
               group.alpha(), to, seconds)
        .SetLink(link);
}
}  // namespace korvolists

template <class TItemData, class TContext>
class KorvoGridScrollCell : public RecycledCell<TContext> {
  public:
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;
    // The scale recorded by ResetAnimationParam, which the entry returns to.
    engine::Vector3 baseScale = engine::Vector3::one;

    // The item shown; called whenever the cell takes an item. Empty here.
    virtual void UpdateContent(const TItemData&) {}
    // Before an entry: records the scale, then scale 1.3 and alpha 0.
    virtual void ResetAnimationParam() {
        baseScale = this->transform()->localScale();
        this->transform()->SetLocalScale(
            engine::Vector3(korvolists::kEntryScale, korvolists::kEntryScale, 1.0f));
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    }
    // The pop: the reward sound once, then scale back to baseScale and alpha 1 together over 0.2 s
    // (tweens bound to the cell); ends when they do.
    virtual engine::Task<void> InAnimation(engine::CancellationToken ct) {
        UiSound::PlayOneShotOutGameSound(korvolists::kRewardItemAcquisitionSound);
        engine::ObjectRef<engine::Transform> self(this->transform());
        engine::Tween scale = engine::Tween::To(
                                  [self](engine::Vector3 value) {
                                      if (engine::Transform* t = self.Get()) t->SetLocalScale(value);
                                  },
                                  this->transform()->localScale(), baseScale, korvolists::kEntrySeconds)
                                  .SetLink(this->gameObject());
        engine::Tween alpha;
        if (engine::CanvasGroup* group = canvasGroup.Get())
            alpha = korvolists::FadeGroup(*group, 1.0f, korvolists::kEntrySeconds, this->gameObject());
        co_await scale.ToTask(ct);
        co_await alpha.ToTask(ct);
    }
    // The final look: scale one, alpha 1.
    virtual void NonAnimationSetup() {
        this->transform()->SetLocalScale(engine::Vector3::one);
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    }
};

template <class TCell, class TItemData, class TContext>
class KorvoGridScroll : public RecycledItemsView<TCell, TItemData, TContext> {
    using Base = RecycledItemsView<TCell, TItemData, TContext>;

  public:
    using Base::cellSize;
    using Base::cellsPerLine;
    using Base::horizontal;
    using Base::spacing;

    engine::ObjectRef<engine::CanvasGroup> cellParentCanvasGroup;
    // The cells collected by GetCellList (the grid's derived views fill it).
    std::vector<TCell*> cellList;

    KorvoGridScroll() {
        horizontal = false;
        cellsPerLine = 4;
        cellSize = engine::Vector2(200.0f, 200.0f);
        spacing = engine::Vector2(20.0f, 20.0f);
    }

    bool IsSetupFinish() const { return setupFinish_; }
    double AnimationStartTime() const { return animationStartTime_; }
    // Milliseconds between two cells' entries.
    virtual double IconAnimationInterval() const { return 300.0; }
    // Sets the view up at once (before the first UpdateContents), when a screen needs it early.
    void ForceInitalize() {
        if (setupFinish_) return;
        SetupCellTemplate();
        animationStartTime_ = engine::Time::unscaledTime();
        setupFinish_ = true;
    }
    virtual void UpdateContents(std::vector<TItemData> items) {
        ForceInitalize();
        this->SetItems(std::move(items));
    }
    // Lays the view out again and refills the cells in view.
    virtual void Reflesh() { this->RefreshCells(); }

    // The active cells of the lines in view, in item order (rows in order, a row's cells in
    // column order).
    std::vector<TCell*> GetCellList() const {
        std::vector<TCell*> list;
        for (const engine::ObjectRef<TCell>& ref : this->Cells().All())
            if (TCell* cell = ref.Get(); cell && cell->gameObject()->activeSelf() && cell->ItemIndex() >= 0)
                list.push_back(cell);
        std::sort(list.begin(), list.end(),
                  [](const TCell* a, const TCell* b) { return a->ItemIndex() < b->ItemIndex(); });
        return list;
    }

    // false: the grid takes taps at once, the cells untouched. true: every active cell of
    // cellList gets ready for its entry.
    void AnimationParamReset(bool isPlayAnimation) {
        if (!isPlayAnimation) {
            if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) group->SetBlocksRaycasts(true);
            return;
        }
        for (TCell* cell : cellList)
            if (cell->isActiveAndEnabled()) cell->ResetAnimationParam();
    }
    // Starts each active cell's entry, IconAnimationInterval apart (scaled time, the wait after
    // the last one included), then takes taps. A cancelled wait ends the task with the
    // cancellation, taps left as they were.
    virtual engine::Task<void> InAnimation(engine::CancellationToken ct) {
        std::vector<engine::ObjectRef<TCell>> cells(cellList.begin(), cellList.end());
        for (const engine::ObjectRef<TCell>& ref : cells) {
            TCell* cell = ref.Get();
            if (!cell || !cell->isActiveAndEnabled()) continue;
            cell->InAnimation(ct).Forget();
            co_await engine::Delay(static_cast<float>(IconAnimationInterval() / 1000.0), false,
                                   engine::PlayerLoopTiming::Update, ct);
        }
        if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) group->SetBlocksRaycasts(true);
    }
    // Every active cell of cellList in its final look; taps unchanged.
    void NonAnimationSetup() {
        for (TCell* cell : cellList)
            if (cell->isActiveAndEnabled()) cell->NonAnimationSetup();
    }

    // Scrolls so that the item's row sits at `alignment` of the viewport (0: the top edge), over
    // `duration` seconds of unscaled time (at once for 0).
    void ScrollTo(int index, float duration, engine::Ease ease, float alignment) {
        const float target = this->OffsetOfIndex(index, alignment);
        scrollTween_.Kill();
        if (duration <= 0.0f) {
            this->SetScrollOffset(target);
            return;
        }
        engine::ObjectRef<KorvoGridScroll> self(this);
        scrollTween_ = engine::Tween::To(
                           [self](float value) {
                               if (KorvoGridScroll* grid = self.Get()) grid->SetScrollOffset(value);
                           },
                           this->ScrollOffset(), target, duration)
                           .SetEase(ease)
                           .SetUpdate(true)
                           .SetLink(this->gameObject());
    }
    void JumpTo(int index, float alignment) { ScrollTo(index, 0.0f, engine::Ease::Linear, alignment); }

  protected:
    // Names the cell template with Setup; run once, by the first UpdateContents.
    virtual void SetupCellTemplate() = 0;
    // The template the cells are copied from (kept inactive).
    void Setup(engine::GameObject* cellTemplate) { cellTemplate_ = cellTemplate; }

    engine::GameObject* CellTemplate() const override { return cellTemplate_.Get(); }

  private:
    engine::ObjectRef<engine::GameObject> cellTemplate_;
    bool setupFinish_ = false;
    double animationStartTime_ = 0.0;
    engine::Tween scrollTween_;
};

// The serialised fields of the grid's base, for the registrations of its views ("columns" is the
// cells per row).
template <class TGrid>
engine::ComponentFields<TGrid> KorvoGridScrollFields() {
    return engine::ComponentFields<TGrid>()
        .Include(engine::RecyclingViewFields())
        .Field("columns", &TGrid::cellsPerLine)
        .Field("cellParentCanvasGroup", &TGrid::cellParentCanvasGroup);
}
