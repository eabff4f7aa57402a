/*
 * Holds one float position that drags and timed scrolls both change through SetPosition, which
 * applies the range, stores the value and then calls the callback. ScrollTo with a duration only
 * records start, target and time; Update does the moving, frame by frame.
 */
#include "outgame/ui/lists/Scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

void Scroller::SetOnValueChanged(std::function<void(float)> onValueChanged) {
    onValueChanged_ = std::move(onValueChanged);
}

void Scroller::SetTotalCount(int count) {
    totalCount_ = std::max(0, count);
    // Reapplies the current position, so the callback runs even when the new count leaves it
    // unchanged.
    SetPosition(position_);
}

float Scroller::Kept(float position) const {
    if (totalCount_ <= 0) return 0.0f;
    if (loop) return position;
    return std::clamp(position, 0.0f, static_cast<float>(totalCount_) - 1.0f);
}

void Scroller::SetPosition(float position) {
    position_ = Kept(position);
    if (onValueChanged_) onValueChanged_(position_);
}

void Scroller::ScrollTo(float position, float duration) {
    if (duration <= 0.0f) {
        scrolling_ = false;
        SetPosition(position);
        return;
    }
    from_ = position_;
    // The target is limited before the scroll starts, so the easing slows down at the last cell
    // instead of running into it.
    to_ = Kept(position);
    startTime_ = engine::Time::realtimeSinceStartup();
    duration_ = duration;
    scrolling_ = true;
}

void Scroller::Update() {
    if (!scrolling_) return;
    const float t = std::min(1.0f, (engine::Time::realtimeSinceStartup() - startTime_) / duration_);
    // Fast at first, slow at the end: at half the time (t = 0.5) the scroll has covered 1 - 0.125
    // = 0.875 of the way.
    const float eased = 1.0f - std::pow(1.0f - t, 3.0f);
    // Cleared before SetPosition, so a callback that starts another scroll on the last step keeps
    // it running.
    if (t >= 1.0f) scrolling_ = false;
    SetPosition(from_ + (to_ - from_) * eased);
}

float Scroller::ViewportWidth() const {
    const engine::RectTransform* rect = viewport.Get();
    if (!rect) rect = dynamic_cast<const engine::RectTransform*>(gameObject()->transform());
    return rect ? rect->rect().width : 0.0f;
}

void Scroller::OnDrag(engine::PointerEventData& eventData) {
    const float width = ViewportWidth();
    if (width <= 0.0f || totalCount_ <= 0) return;
    scrolling_ = false;
    // With a width of 1000 and a sensitivity of 1, a delta of -250 adds 0.25 cell.
    SetPosition(position_ - eventData.delta.x / width * scrollSensitivity);
}
