#pragma once
// The placement of a UI element: a rectangle laid out in its parent's rect. The anchors
// (normalised in the parent rect) give the reference the element is placed from; the pivot
// (normalised in its own rect) is the point anchoredPosition moves and scaling turns around.
//   rect size           = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect (local)        = (-pivot * size, size)
//   local position (xy) = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) +
//   anchoredPosition
// A parent without a rect transform counts as a zero rect at its origin. The local position is
// written by the rect transform (move it through anchoredPosition); the z and the local rotation
// and scale are the element's own. A change of the rect's size tells the object's UI behaviours
// (OnRectTransformDimensionsChange), calls the listeners and marks the layout for rebuilding.
#include <array>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/task/CallbackList.h"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
    }
    void SetOffsetMax(Vector2 value);
    // Makes the size along the axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the element's local space (origin at the pivot).
    Rect rect() const;
    // Local corners: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The same corners in world space.
    std::array<Vector3, 4> GetWorldCorners();

    // Recomputes the local position of this element and the elements below it, telling size
    // changes. The UI runs it on every canvas before drawing; setters run it at once.
    void ForceUpdateRectTransforms();

    CallbackId AddDimensionsChangedListener(std::function<void()> listener) {
        return dimensionListeners_.Add(std::move(listener));
    }
    void RemoveDimensionsChangedListener(CallbackId id) { dimensionListeners_.Remove(id); }

  private:
    Rect parentRect() const;
    // Recomputes this element's local position from its chain of parents (after a reparenting).
    void SyncChain();
    void Refresh(bool recurse);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 lastSize_;
    bool sizeKnown_ = false;
    CallbackList<> dimensionListeners_;
};

}  // namespace engine
