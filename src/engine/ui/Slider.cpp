/*
 * Changes of value, range or rounding all end in Set, which rounds, clamps, stores, redraws the
 * fill and then notifies if the value differs. Presses and drags join the same path once
 * SetFromPointer has turned the screen position into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    // std::clamp in Set requires that min is not above max. Passing the old value to Set pulls it
    // into the new range: 0.8 becomes 0.5 when the range shrinks to 0 to 0.5.
    maxValue_ = std::max(minValue, maxValue);
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

RectTransform* Slider::fillRect() const {
    return fill_.Get();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    ShowFill();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::Set(float value, bool notify) {
    const float clamped = std::clamp(wholeNumbers_ ? std::round(value) : value, minValue_, maxValue_);
    const bool changed = clamped != value_;
    value_ = clamped;
    ShowFill();
    // Runs last, so a callback that reads the slider finds the new value and fill.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!interactable_ || !isActiveAndEnabled()) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->rootCanvas()->drawingCamera() : nullptr;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position, camera);
    const Rect area = rect->rect();
    if (!local || area.width <= 0.0f) return;
    // Subtracting the left edge makes x count from there: xMin -100, width 200 and x 50 give 0.75,
    // so 7.5 in a range of 0 to 10.
    const float fraction = std::clamp((local->x - area.xMin()) / area.width, 0.0f, 1.0f);
    Set(minValue_ + fraction * (maxValue_ - minValue_), true);
}

void Slider::ShowFill() {
    RectTransform* fill = fill_.Get();
    if (!fill) return;
    fill->SetAnchorMin(Vector2(0.0f, 0.0f));
    fill->SetAnchorMax(Vector2(normalizedValue(), 1.0f));
    fill->SetSizeDelta(Vector2::zero);
}

}  // namespace engine
