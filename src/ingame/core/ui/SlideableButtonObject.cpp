/*
 * Turns pointer events and per-frame polling into a button that can be clicked, dragged and held.
 * OnPointerDown picks the finger to follow and records the reference points. Progress then
 * measures the drag from them and advances the long push, and OnPointerUp decides whether the
 * click counts. The pressed flag links these steps: without it no drag is measured and the long
 * push ends.
 */
#include "ingame/core/ui/SlideableButtonObject.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/ActionClock.h"
#include "ingame/core/MathMisc.h"

namespace {

engine::Vector3 ScreenPoint(engine::Vector2 point) {
    return engine::Vector3(point.x, point.y, 0.0f);
}

// Other phases are left out, so the last tracked position stays when the finger lifts.
bool Tracks(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
           phase == engine::TouchPhase::Stationary;
}

}  // namespace

engine::RectTransform* SlideableButtonObject::GetRectTransform() const {
    if (engine::RectTransform* rect = rectTransform_.Get()) return rect;
    return dynamic_cast<engine::RectTransform*>(transform());
}

void SlideableButtonObject::SetRectTransform(engine::RectTransform* rect) {
    rectTransform_ = rect;
}

void SlideableButtonObject::Setup() {
    isButtonDown_ = false;
    currentFingerId_ = 0;
    longPushStatus_ = LongPushStatus::None;
    mainCamera_ = engine::Camera::main();
}

void SlideableButtonObject::SetLongPushAction(std::function<void(LongPushStatus)> onLongPush,
                                              float longPushFrame, bool enableLongClick,
                                              bool isSlideLongPush) {
    onLongPush_ = std::move(onLongPush);
    longPushFrame_ = longPushFrame;
    isEnableClickOnLongPushExit_ = enableLongClick;
    isEnebleSlideLongPush_ = isSlideLongPush;
}

// Returns screen coordinates, to be comparable with touch positions. With neither a canvas nor a
// camera the world position is returned unchanged.
engine::Vector3 SlideableButtonObject::ButtonScreenPoint() const {
    const engine::Transform* rect = GetRectTransform();
    if (!rect) rect = transform();
    const engine::Vector3 world = rect->position();
    // A UI button maps through its canvas (which draws through the main camera when it has one).
    if (engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>())
        return canvas->rootCanvas()->WorldToScreenPoint(world);
    if (const engine::Camera* camera = mainCamera_.Get()) return camera->WorldToScreenPoint(world);
    return world;
}

void SlideableButtonObject::OnPointerDown() {
    if (isButtonDown_) return;
    isSlide_ = false;
    // -1 means that no touch was found, and TrackTouch then follows the mouse.
    currentFingerId_ = -1;
    slideDistance_ = 0.0f;
    const engine::Vector3 button = ButtonScreenPoint();
    const engine::Vector2 buttonPoint(button.x, button.y);
    float nearest = 0.0f;
    for (const engine::Touch& touch : engine::Input::touches()) {
        const float distance = (touch.position - buttonPoint).sqrMagnitude();
        // The first touch is taken at any distance, later ones only when strictly nearer: squared
        // distances 900, 100, 100 select the second.
        if (currentFingerId_ != -1 && distance >= nearest) continue;
        nearest = distance;
        currentFingerId_ = touch.fingerId;
        touchReferrencePosition_ = touchCurrentPosition_ = ScreenPoint(touch.position);
    }
    mouseReferrecnePosition_ = mouseCurrentPosition_ = ScreenPoint(engine::Input::mousePosition());
    isButtonDown_ = true;
}

void SlideableButtonObject::OnPointerUp() {
    currentFingerId_ = -1;
    // A press withdrawn by CancelToButtonDown no longer has the flag, so its release does not
    // click.
    if (isButtonDown_ && (!IsLongPush() || isEnableClickOnLongPushExit_) && OnActivateSkill)
        OnActivateSkill();
    isButtonDown_ = false;
}

void SlideableButtonObject::CancelToButtonDown() {
    isButtonDown_ = false;
}

void SlideableButtonObject::OnPointerEnter() {
    isButtonEnter_ = true;
}

void SlideableButtonObject::OnPointerExit() {
    isButtonEnter_ = false;
}

void SlideableButtonObject::Progress() {
    // Goes first so that the long push sees this frame's slide state.
    TrackTouch();
    ProgressLongPush();
}

void SlideableButtonObject::TrackTouch() {
    if (!isButtonDown_) return;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.fingerId == currentFingerId_ && Tracks(touch.phase))
            touchCurrentPosition_ = ScreenPoint(touch.position);
    mouseCurrentPosition_ = ScreenPoint(engine::Input::mousePosition());
    const engine::Vector3 drag = currentFingerId_ == -1 ? mouseCurrentPosition_ - mouseReferrecnePosition_
                                                        : touchCurrentPosition_ - touchReferrencePosition_;
    touchSqrMagnitude_ = drag.sqrMagnitude();
    // A drag of one pixel or less has no meaningful direction and reports angle 0.
    touchAngle_ = touchSqrMagnitude_ > 1.0f ? MathMisc::CalcAngle(drag) : 0.0f;
    // Stays set until the next press, so dragging back to the start does not undo a slide.
    if (touchSqrMagnitude_ > slideSqrMagnitude) isSlide_ = true;
    // A drag of (3, 4) has the squared length 25 and, once it is a slide, the distance 5.
    if (isSlide_) slideDistance_ = std::sqrt(touchSqrMagnitude_);
}

// Needs a callback to be set, which ProgressLongPush checks before calling.
void SlideableButtonObject::EndLongPush() {
    longPushStatus_ = LongPushStatus::End;
    onLongPush_(LongPushStatus::End);
    longPushTimer_ = 0.0f;
}

void SlideableButtonObject::ProgressLongPush() {
    if (!onLongPush_) return;
    // End is reported on every call while the button is up, not just once after a release, so the
    // callback must tolerate repeats.
    if (!isButtonDown_) {
        EndLongPush();
        return;
    }
    // In this mode the time counts even while sliding or off the button.
    if (isEnebleSlideLongPush_) {
        longPushTimer_ += CurrentActionDT();
    } else if (isButtonEnter_) {
        // Sliding on the button holds the timer at its value, whereas leaving the button resets
        // it.
        if (!isSlide_) longPushTimer_ += CurrentActionDT();
    } else {
        EndLongPush();
        return;
    }
    // The status check reports Start once per hold; End changes the status, so a new hold can
    // report it again.
    if (IsLongPush() && longPushStatus_ != LongPushStatus::Start) {
        longPushStatus_ = LongPushStatus::Start;
        onLongPush_(LongPushStatus::Start);
    }
}
