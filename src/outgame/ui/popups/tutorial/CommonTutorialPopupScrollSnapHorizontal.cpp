/*
 * Turns the end of a drag, or a direct call, into a frame-by-frame move of the scroll rect to a
 * page's snap point. Dragging picks a target page from the distance moved, and SnapToPage does the
 * moving for drags and callers alike. Both share snapCTS, through which a new drag or snap stops
 * the one still running. OnAddContent has to run again whenever the content's children change,
 * because the points are computed from their count.
 */
#include "outgame/ui/popups/tutorial/CommonTutorialPopupScrollSnapHorizontal.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void CommonTutorialPopupScrollSnapHorizontal::Awake() {
    engine::ScrollRect* scroll = gameObject()->GetComponent<engine::ScrollRect>();
    scrollRect = scroll;
    if (scroll) content = scroll->content.Get();
}

void CommonTutorialPopupScrollSnapHorizontal::Start() {
    OnAddContent();
}

// The points are rebuilt before the clamp, which takes its upper limit from them.
void CommonTutorialPopupScrollSnapHorizontal::OnAddContent() {
    if (engine::RectTransform* pages = content.Get()) pages->SetAnchoredPosition(engine::Vector2::zero);
    CalculateSnapPoints();
    currentPageIndex = ClampedPage(currentPageIndex);
}

// Three pages give 0, 0.5 and 1. A single page must return early, since count - 1 would be a zero
// divisor.
void CommonTutorialPopupScrollSnapHorizontal::CalculateSnapPoints() {
    snapPoints.clear();
    engine::RectTransform* pages = content.Get();
    const int count = pages ? pages->childCount() : 0;
    if (count < 2) return;
    for (int i = 0; i < count; ++i)
        snapPoints.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
}

// Without points the upper limit is -1, and the outer max turns that into page 0.
int CommonTutorialPopupScrollSnapHorizontal::ClampedPage(int pageIndex) const {
    if (pageIndex < 0) return 0;
    return std::max(0, std::min(pageIndex, static_cast<int>(snapPoints.size()) - 1));
}

void CommonTutorialPopupScrollSnapHorizontal::CancelSnap() {
    if (snapCTS) snapCTS->Cancel();
}

void CommonTutorialPopupScrollSnapHorizontal::OnBeginDrag(engine::PointerEventData&) {
    CancelSnap();
    if (engine::ScrollRect* scroll = scrollRect.Get()) dragStartPosX = scroll->horizontalNormalizedPosition();
}

// A swipe counts from currentPageIndex, not from where the content lies. With three pages and page
// 1 current, a drag from 0.5 to 0.52 goes to page 2, while one to 0.505 stays below the threshold
// and returns to page 1.
void CommonTutorialPopupScrollSnapHorizontal::OnEndDrag(engine::PointerEventData&) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || snapPoints.empty()) return;
    const float position = scroll->horizontalNormalizedPosition();
    const float moved = position - dragStartPosX;
    const int last = static_cast<int>(snapPoints.size()) - 1;
    int target = 0;
    if (std::abs(moved) < kSwipeThreshold)
        target = FindClosestPage(position).value_or(0);
    else if (moved > 0.0f)
        target = std::min(currentPageIndex + 1, last);
    else
        target = std::max(currentPageIndex - 1, 0);
    SnapAfterDrag(target).Forget();
}

// OnEndDrag forgets this task, so nobody would receive the cancellation; it ends here.
engine::Task<void> CommonTutorialPopupScrollSnapHorizontal::SnapAfterDrag(int pageIndex) {
    try {
        co_await SnapToPage(pageIndex);
    } catch (const engine::OperationCanceledException&) {
    }
}

std::optional<int> CommonTutorialPopupScrollSnapHorizontal::FindClosestPage(float currentPos) const {
    std::optional<int> closest;
    for (std::size_t i = 0; i < snapPoints.size(); ++i)
        if (!closest || std::abs(snapPoints[i] - currentPos) < std::abs(snapPoints[*closest] - currentPos))
            closest = static_cast<int>(i);
    return closest;
}

engine::Task<void> CommonTutorialPopupScrollSnapHorizontal::SnapToPage(int pageIndex) {
    // The page changes before the content moves, so CurrentPage already names the target during
    // the snap, and also after a snap that is cut short.
    currentPageIndex = ClampedPage(pageIndex);
    if (snapPoints.empty()) co_return;
    const float target = snapPoints[static_cast<std::size_t>(currentPageIndex)];
    // The running snap must be cancelled before emplace destroys the source its linked token came
    // from.
    CancelSnap();
    snapCTS.emplace();
    // Cut short by a later snap or drag, and by the component's end.
    const engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {snapCTS->Token(), GetCancellationTokenOnDestroy()});
    for (;;) {
        // Fetched anew every pass, because the scroll rect may have gone while the snap waited for
        // a frame.
        engine::ScrollRect* scroll = scrollRect.Get();
        if (!scroll) co_return;
        // The scroll rect's own inertia would carry the content off the page.
        scroll->StopMovement();
        const float position = scroll->horizontalNormalizedPosition();
        if (std::abs(position - target) <= kArrivalDistance) {
            scroll->SetHorizontalNormalizedPosition(target);
            if (OnPageChanged) OnPageChanged();
            co_return;
        }
        // With snapSpeed 10 and frames of 0.02 s the step is 0.2, so a move from 0 to 0.5 passes
        // 0.2 and 0.4 and then lands exactly on 0.5 instead of overshooting. Arrival is noticed on
        // the following pass.
        const float step = snapSpeed * engine::Time::unscaledDeltaTime();
        const float distance = target - position;
        scroll->SetHorizontalNormalizedPosition(
            std::abs(distance) <= step ? target : position + std::copysign(step, distance));
        co_await engine::NextFrame(linked.Token());
    }
}
