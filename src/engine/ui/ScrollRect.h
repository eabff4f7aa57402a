#pragma once
// A view that moves its content inside a viewport by drags, with inertia after the release and
// elastic (or clamped) ends. The content is a rect transform directly under the viewport (no
// scale or rotation of its own); positions are the viewport's local units.
//
// Drags: the press stops any movement (OnInitializePotentialDrag); a drag moves the content by
// the pointer's movement on the axes that scroll; past an end, an elastic view gives way less and
// less (rubber band), a clamped one stops. In LateUpdate (unscaled time): while not dragging, an
// elastic end springs back over `elasticity` seconds and, with inertia, the release velocity
// decays by `decelerationRate` per second (a speed under 1 unit/s stops).
//
// normalizedPosition: 0 at the left and bottom ends, 1 at the right and top; a content no larger
// than its viewport reads 0 or 1 by the side it overhangs and cannot be moved by it.
//
// Nested views: the drag handlers are public, so that a view inside another can hand a drag it
// does not take on to the enclosing one (ScrollPages does).
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // --- settings ---
    ObjectRef<RectTransform> content;
    // The visible area; its own rect transform when unset.
    ObjectRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic end takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity left after one second.
    float decelerationRate = 0.135f;

    // The viewport's units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
    }
    void SetNormalizedPosition(Vector2 value) {
        SetHorizontalNormalizedPosition(value.x);
        SetVerticalNormalizedPosition(value.y);
    }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Called with normalizedPosition whenever the content moved or a bound changed (at the end of
    // a move by the setters, a drag event and LateUpdate).
    CallbackList<Vector2>& onValueChanged() { return onValueChanged_; }

    // The content's and the viewport's rects in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // After the content moved or a bound changed; the base tells onValueChanged.
    virtual void OnScrolled();

    // Moves the content so that its anchored position is `position`, telling when it moved.
    void SetContentAnchoredPosition(Vector2 position);

  private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content, moved by delta, would overhang an end (zero when unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    Camera* EventCamera() const;
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void NotifyIfChanged();

    Vector2 velocity_;
    bool dragging_ = false;
    // The object's own rect, the viewport when none is set (found once).
    ObjectRef<RectTransform> ownRect_;
    ObjectRef<Camera> dragCamera_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    // The content's position at the last LateUpdate (the drag's velocity is measured from it).
    Vector2 lastFramePosition_;
    bool hasLastFrame_ = false;
    // What the last notification told.
    Vector2 prevPosition_;
    Rect prevContentBounds_;
    Rect prevViewBounds_;
    bool hasPrev_ = false;
    CallbackList<Vector2> onValueChanged_;
};

}  // namespace engine
