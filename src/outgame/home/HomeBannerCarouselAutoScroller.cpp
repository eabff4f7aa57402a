/*
 * Runs a per-frame loop that moves the scroller whenever the shared next-turn time has passed.
 * Drag and resume events move it themselves and restart the count.
 */
#include "outgame/home/HomeBannerCarouselAutoScroller.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "outgame/ui/lists/Scroller.h"

void HomeBannerCarouselAutoScroller::RestartCount() {
    _nextScrollTime = engine::Time::realtimeSinceStartup() + intervalSec;
}

void HomeBannerCarouselAutoScroller::OnEnable() {
    RestartCount();
    TurnLoop().Forget();
}

engine::Task<void> HomeBannerCarouselAutoScroller::TurnLoop() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    while (true) {
        co_await engine::Yield(engine::PlayerLoopTiming::Update, token);
        // The due time may pass during a drag; OnEndDrag renews it before the loop can act on it.
        if (_isDragging) continue;
        const float now = engine::Time::realtimeSinceStartup();
        if (now < _nextScrollTime) continue;
        // Truncating after the step lands on a whole cell: both 2.0 and 2.4 go to 3.
        if (Scroller* turned = scroller.Get())
            turned->ScrollTo(std::trunc(turned->Position() + 1.0f), durationSecAuto);
        _nextScrollTime = now + intervalSec;
    }
}

void HomeBannerCarouselAutoScroller::OnBeginDrag(engine::PointerEventData&) {
    _isDragging = true;
}

void HomeBannerCarouselAutoScroller::OnEndDrag(engine::PointerEventData&) {
    if (Scroller* snapped = scroller.Get())
        snapped->ScrollTo(std::round(snapped->Position()), durationSecDragEnd);
    _isDragging = false;
    RestartCount();
}

void HomeBannerCarouselAutoScroller::OnApplicationPause(bool paused) {
    if (paused) return;
    if (Scroller* resumed = scroller.Get()) resumed->JumpTo(std::ceil(resumed->Position()));
    // Clears a drag held when the application paused, so turning resumes even if no end event
    // arrives.
    _isDragging = false;
    RestartCount();
}
