/*
 * Moves a content rect inside a viewport by dragging, inertia and a pull back at the ends. Drag
 * events place the content relative to where it was grabbed; LateUpdate measures the speed during
 * the drag and carries the motion on after release. Both use CalculateOffset to learn how far the
 * content has left its bounds. Changes of position or size are gathered in NotifyIfChanged, which
 * calls OnScrolled only when something differs from the last report.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// The displacement an elastic end shows for a pull of `overStretching` past it.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and stays below the view size: a pull of 400 in a view of
    // 400 shows 400 * (1 - 1 / 1.55), about 142.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// The explicit viewport comes first, then the rect cached in Awake; the cast serves calls made
// before Awake.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    if (RectTransform* own = ownRect_.Get()) return own;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::Awake() {
    ownRect_ = dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* moved = content.Get();
    if (!moved) return Rect();
    const Rect own = moved->rect();
    const Vector3 at = moved->localPosition();
    // The content's rect is relative to its own pivot, so adding the local position moves it into
    // its parent's space. It compares directly with the view's rect when the content's parent is
    // the view.
    return Rect(own.x + at.x, own.y + at.y, own.width, own.height);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float contentSize = Axis(bounds.size(), axis);
    const float viewSize = Axis(view.size(), axis);
    const float viewMin = Axis(view.min(), axis);
    const float contentMin = Axis(bounds.min(), axis);
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    // With the view starting at 0 and 400 long, content 1000 long starting at -300 gives 300 / 600
    // = 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hiddenLength = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    const float contentMin = Axis(view.min(), axis) - value * hiddenLength;
    Vector2 position = moved->anchoredPosition();
    // Shifts the anchored position by the distance the content's edge has to travel, so the result
    // does not depend on its anchors or pivot.
    const float target = Axis(position, axis) + contentMin - Axis(bounds.min(), axis);
    // A request for practically the present position leaves the velocity alone.
    if (std::fabs(Axis(position, axis) - target) > 0.01f) {
        SetAxis(position, axis, target);
        moved->SetAnchoredPosition(position);
        SetAxis(velocity_, axis, 0.0f);
    }
    NotifyIfChanged();
}

// Returns the correction that brings the content back to the view's edge after a move by `delta`,
// or zero on an axis that needs none or is switched off. With the view's left edge at 0 and the
// content's at 30, x is -30. The 0.001 margin keeps rounding errors from counting as overhang.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 min = bounds.min() + delta;
    Vector2 max = bounds.max() + delta;
    if (horizontal) {
        const float minOffset = view.xMin() - min.x;
        const float maxOffset = view.xMax() - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = view.yMax() - max.y;
        const float minOffset = view.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Camera* ScrollRect::EventCamera() const {
    RectTransform* view = ViewRect();
    Canvas* canvas = view ? view->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    // No canvas gives a null camera, which the point conversion treats as an overlay.
    return canvas ? canvas->rootCanvas()->drawingCamera() : nullptr;
}

// The cursor is measured in the view's space, which stays still while the content moves, so the
// drag does not feed back into its own measurement.
bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = ViewRect();
    if (!view) return false;
    const std::optional<Vector2> point =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position, dragCamera_.Get());
    if (!point) return false;
    local = *point;
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing on moving content stops it, even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    // The drag's camera, looked up once for its events.
    dragCamera_ = EventCamera();
    if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
    contentStartPosition_ = content->anchoredPosition();
    // Set only after the cursor and content start are stored, since OnDrag measures from both.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor)) return;
    Vector2 pointerDelta = cursor - pointerStartLocalCursor_;
    if (!horizontal) pointerDelta.x = 0.0f;
    if (!vertical) pointerDelta.y = 0.0f;
    // Worked out from the drag's start rather than the last event, so damping at the ends does not
    // build up and the content returns with the pointer.
    Vector2 position = contentStartPosition_ + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // The offset first puts the content exactly at its end; the elastic case then gives back a
    // damped part of the pull. In a view 400 wide, a drag 400 too far right has offset -400 and
    // ends about 142 past the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    // Forces a report at the next check and keeps the first frame from measuring speed against an
    // old position.
    hasPrev_ = false;
    hasLastFrame_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    // An axis that is switched off keeps its present coordinate.
    if (!horizontal) position.x = moved->anchoredPosition().x;
    if (!vertical) position.y = moved->anchoredPosition().y;
    if (position != moved->anchoredPosition()) moved->SetAnchoredPosition(position);
    NotifyIfChanged();
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const float deltaTime = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero) && deltaTime > 0.0f) {
        Vector2 position = moved->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Axis(velocity_, axis);
            const float overhang = Axis(offset, axis);
            if (movementType == MovementType::Elastic && overhang != 0.0f) {
                const float current = Axis(position, axis);
                // Eases towards the end of the range. The speed goes back into velocity_ so that
                // the next frame continues the same motion.
                SetAxis(position, axis,
                        Mathf::SmoothDamp(current, current + overhang, speed, elasticity,
                                          std::numeric_limits<float>::infinity(), deltaTime));
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves 0.5 and two such steps leave 0.25.
                speed *= Mathf::Pow(decelerationRate, deltaTime);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                SetAxis(position, axis, Axis(position, axis) + speed * deltaTime);
            } else {
                speed = 0.0f;
            }
            SetAxis(velocity_, axis, speed);
        }
        // Corrects the new position before it is written, so clamped content never shows past its
        // end.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - moved->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0.0f && hasLastFrame_) {
        const Vector2 newVelocity = (moved->anchoredPosition() - lastFramePosition_) / deltaTime;
        // Blends towards the newest speed to smooth out uneven pointer events: a frame of 0.02 s
        // moves the velocity 0.2 of the way.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
    }
    // Stored on each pass, dragging or not, so that the next speed is measured over a single
    // frame.
    lastFramePosition_ = moved->anchoredPosition();
    hasLastFrame_ = true;
    // Catches changes made elsewhere, such as a resized viewport or content moved directly.
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const Vector2 position = moved->anchoredPosition();
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const bool changed =
        !hasPrev_ || position != prevPosition_ || bounds != prevContentBounds_ || view != prevViewBounds_;
    if (!changed) return;
    // The new state is stored before OnScrolled, so a handler that moves the content and comes
    // back here is compared with the current values and does not repeat the same report.
    hasPrev_ = true;
    prevPosition_ = position;
    prevContentBounds_ = bounds;
    prevViewBounds_ = view;
    OnScrolled();
}

void ScrollRect::OnScrolled() {
    if (onValueChanged_.HasHandlers()) onValueChanged_.Invoke(normalizedPosition());
}

}  // namespace engine
