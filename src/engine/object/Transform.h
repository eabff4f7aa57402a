#pragma once
// Placement of a game object: parent and ordered children, local position/rotation/scale, and
// the world placement derived from the parent chain (world = parent's world * local, scale first,
// then rotation, then translation). Every game object has exactly one. Derived transforms (e.g. a
// rect transform) replace it through GameObject::AddComponent<Derived>() and keep its placement.
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/SiblingList.h"

namespace engine {

class Transform : public Component {
  public:
    Transform();
    ~Transform() override;

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves this object under `parent` (nullptr: to the root of its scene), as the last child.
    // worldPositionStays keeps the world placement (local values recomputed); false keeps the
    // local values. A child joins the scene of its new parent. Refused (with an error) when the
    // parent is this object or one of its children, or while either object is being destroyed or
    // activated.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.Size()); }
    // nullptr (and an error) when index is out of range.
    Transform* GetChild(int index) const;
    // Index among the parent's children, or among the scene's root objects for a root.
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or by a path of names "a/b/c" below this one; inactive children are found.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // --- placement ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // Inline for the common root object; a child goes through its parent chain.
    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the local scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    // Local point of this transform to world space, and back. A zero scale axis maps to 0.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

    // Where a transform keeps its index among its siblings (the roots of its host for a root).
    struct SiblingSlot {
        std::size_t& operator()(Transform* transform) const { return transform->siblingSlot_; }
    };

  protected:
    bool CanDestroy() const override;

  private:
    friend class GameObject;
    // Takes over the hierarchy links and placement of `from` (GameObject::ReplaceTransform).
    void TakeOver(Transform& from);
    bool CanReparent(Transform* parent) const;

    // The parent and the placement first: position() of a root reads one cache line.
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    SiblingList<Transform, SiblingSlot> children_;
    std::size_t siblingSlot_ = 0;
};

}  // namespace engine
