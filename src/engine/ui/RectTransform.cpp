/*
 * Derives an element's local position and size from its anchors, pivot, anchored position and size
 * delta. The setters store a value and call Refresh, which places the element, reports a changed
 * size and, when asked, goes on to the children. The rect is computed on demand from the parent's
 * rect, while the position is stored in the transform and must be synced before world points are
 * taken.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    Refresh(true);
}
void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    Refresh(true);
}
void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    Refresh(true);
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    // The rect (and so every child's placement in it) does not depend on the position.
    Refresh(false);
}
void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Refresh(true);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    // Keeps the upper right corner still. With pivot 0.5, moving the lower left by 10 takes 10 off
    // the size and shifts the position by 5.
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    Refresh(true);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Refresh(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = parentRect().size();
    // Solves rect() for the size delta: parent width 200, anchors 0 to 0.5 and a wanted 150 give
    // 150 - 100 = 50.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    Refresh(true);
}

Rect RectTransform::parentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) return parentRect->rect();
    return Rect();
}

Rect RectTransform::rect() const {
    // Anchors that meet make the size the element's own (the parent chain is not walked).
    const Vector2 span = anchorMax_ - anchorMin_;
    const Vector2 size =
        span == Vector2::zero ? sizeDelta_ : Vector2::Scale(parentRect().size(), span) + sizeDelta_;
    // The pivot is the local origin: size 100 with pivot 0.5 starts at -50.
    return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // TransformPoint uses the stored positions, so those of this element and the rect transforms
    // directly above it are brought up to date first.
    SyncChain();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SyncChain() {
    if (auto* parentRect = dynamic_cast<RectTransform*>(parent())) parentRect->SyncChain();
    Refresh(false);
}

void RectTransform::ForceUpdateRectTransforms() {
    Refresh(true);
}

void RectTransform::Refresh(bool recurse) {
    const Rect parent = parentRect();
    // The point between the anchors at the pivot's fraction: a parent from -100 to 100, anchors 0
    // and 1 and pivot 0.5 give 0.
    const Vector2 reference =
        parent.min() +
        Vector2::Scale(parent.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
    const Vector2 placed = reference + anchoredPosition_;
    const Vector3 local = localPosition();
    if (local.x != placed.x || local.y != placed.y) SetLocalPosition(Vector3(placed.x, placed.y, local.z));

    const Vector2 size = rect().size();
    if (!sizeKnown_ || !size.Equals(lastSize_)) {
        // A first size of zero is recorded silently.
        const bool changed = sizeKnown_ || !size.Equals(Vector2::zero);
        sizeKnown_ = true;
        // Stored before the callbacks, so a Refresh from one of them with the same size does not
        // notify again.
        lastSize_ = size;
        if (changed && gameObject()) {
            for (UIBehaviour* behaviour : gameObject()->GetComponents<UIBehaviour>())
                if (behaviour->isActiveAndEnabled()) behaviour->OnRectTransformDimensionsChange();
            dimensionListeners_.Invoke();
            LayoutRebuilder::MarkLayoutForRebuild(this);
        }
    }
    // Children are refreshed even if the size is unchanged, because a new pivot moves the rect
    // they are placed in.
    if (!recurse) return;
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Refresh(true);
}

}  // namespace engine
