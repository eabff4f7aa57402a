#pragma once
// The HUD button that can be dragged to aim and held for a long push (the base of the tap-skill,
// burst, charge and tap-item buttons). The engine's pointer events reach the virtual operations;
// the derived button calls Setup once and Progress once a frame. A press takes the finger
// nearest to the button; the drag since the press gives the aim angle and, past a squared length
// of 10 pixels, makes the press a slide for the rest of it. Holding counts action frames (none in
// the action pause) and reports the long push's Start once past LongPushFrame, and End while idle.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class SlideableButtonObject : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler {
  public:
    enum class LongPushStatus : int { None = 0, Start = 1, End = 2 };

    // Squared drag length (screen pixels²) above which a press is a slide.
    static constexpr float slideSqrMagnitude = 10.0f;

    // The click.
    std::function<void()> OnActivateSkill;

    virtual void OnPointerDown();
    // Ends the press without a click (control lost during it).
    virtual void CancelToButtonDown();
    virtual void OnPointerUp();
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void Setup();
    // The touch tracking, then the long push; once a frame.
    virtual void Progress();

    void SetLongPushAction(std::function<void(LongPushStatus)> onLongPush, float longPushFrame,
                           bool enableLongClick, bool isSlideLongPush);

    // The button's rectangle; the object's own when none is set.
    engine::RectTransform* GetRectTransform() const;
    void SetRectTransform(engine::RectTransform* rect);

    bool IsButtonDown() const { return isButtonDown_; }
    bool IsButtonEnter() const { return isButtonEnter_; }
    bool IsLongPush() const { return longPushTimer_ > longPushFrame_; }
    float GetLongPushFrame() const { return longPushFrame_; }
    LongPushStatus GetLongPushStatus() const { return longPushStatus_; }
    // Degrees; 0 while the drag's squared length is 1 or less.
    float TouchAngle() const { return touchAngle_; }
    float TouchSqrMagnitude() const { return touchSqrMagnitude_; }
    bool IsSlide() const { return isSlide_; }
    float SlideDistance() const { return slideDistance_; }
    // The finger of the press; -1 for the mouse.
    int CurrentFingerId() const { return currentFingerId_; }

  private:
    void OnPointerDown(engine::PointerEventData&) final { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) final { OnPointerUp(); }
    void OnPointerEnter(engine::PointerEventData&) final { OnPointerEnter(); }
    void OnPointerExit(engine::PointerEventData&) final { OnPointerExit(); }

    void TrackTouch();
    void ProgressLongPush();
    void EndLongPush();
    // The button's centre in screen pixels.
    engine::Vector3 ButtonScreenPoint() const;

    engine::ObjectRef<engine::RectTransform> rectTransform_;
    engine::ObjectRef<engine::Camera> mainCamera_;
    bool isButtonDown_ = false;
    bool isButtonEnter_ = false;
    int currentFingerId_ = 0;
    float longPushTimer_ = 0.0f;
    float longPushFrame_ = 0.0f;
    engine::Vector3 mouseReferrecnePosition_;
    engine::Vector3 mouseCurrentPosition_;
    engine::Vector3 touchReferrencePosition_;
    engine::Vector3 touchCurrentPosition_;
    float touchAngle_ = 0.0f;
    float touchSqrMagnitude_ = 0.0f;
    bool isSlide_ = false;
    float slideDistance_ = 0.0f;
    std::function<void(LongPushStatus)> onLongPush_;
    bool isEnableClickOnLongPushExit_ = false;
    bool isEnebleSlideLongPush_ = false;
    LongPushStatus longPushStatus_ = LongPushStatus::None;
};
