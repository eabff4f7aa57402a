/*
 * Links transforms into a tree and derives world placement from it. World values are worked out on
 * each call from the local ones, by walking the parent links, so nothing has to be refreshed when
 * a parent moves. SetParent ties the parts together: it checks the change, moves the object
 * between sibling or root lists, passes ownership to another host if needed, corrects the local
 * values and applies activation last, when links and placement are final.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/ScratchObjectList.h"

namespace engine {
namespace {

bool IsZero(const Quaternion& q) {
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f;
}

// A zero scale has no inverse; 0 stands in for the infinity or NaN of the division.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 InverseScale(Vector3 v, Vector3 scale) {
    return Vector3(SafeDivide(v.x, scale.x), SafeDivide(v.y, scale.y), SafeDivide(v.z, scale.z));
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

bool Transform::CanDestroy() const {
    Debug::LogError("[Object] Destroying the Transform of " + Quoted(name()) +
                    " is not allowed: destroy its GameObject instead (Destroy(transform->gameObject())).");
    return false;
}

void Transform::TakeOver(Transform& from) {
    parent_ = from.parent_;
    // Needed for a root too, whose place in the host's list is read through this slot.
    siblingSlot_ = from.siblingSlot_;
    localPosition_ = from.localPosition_;
    localRotation_ = from.localRotation_;
    localScale_ = from.localScale_;
    if (parent_) parent_->children_.Replace(&from, this);
    for (Transform* child : from.children_.Items()) {
        child->parent_ = this;
        children_.PushBack(child);
    }
    from.parent_ = nullptr;
    from.children_.Clear();
}

// --- hierarchy ---

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which lets CanReparent refuse the object and its
// descendants with one test; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

bool Transform::CanReparent(Transform* parent) const {
    const GameObject* object = gameObject();
    // Built only when refused: a reparent is on the lending path of every pooled object.
    const auto refused = [&] {
        return "[Object] SetParent of " + Quoted(name()) + " to " +
               (parent ? Quoted(parent->name()) : std::string("the scene root")) + " refused: ";
    };
    if (object->IsBeingDestroyed() || IsDestroyed()) {
        Debug::LogError(refused() + "the object is being destroyed.");
        return false;
    }
    if (parent && (parent->gameObject()->IsBeingDestroyed() || parent->IsDestroyed())) {
        Debug::LogError(refused() + "the new parent is being destroyed.");
        return false;
    }
    // A loop in the parent links would leave walks such as root() without an end.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError(refused() + "the new parent is the object itself or one of its children.");
        return false;
    }
    if (object->IsBeingActivated() || (parent && parent->gameObject()->IsBeingActivated())) {
        Debug::LogError(refused() +
                        "the hierarchy is being activated or deactivated. Make the change later, e.g. in "
                        "Start or Update.");
        return false;
    }
    return true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (!CanReparent(parent)) return;
    GameObject* object = gameObject();
    const bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    ScratchObjectList changes;
    std::vector<GameObject*>& changed = changes.list();
    // Gathered and checked before a link changes, so a refusal below leaves the hierarchy as it
    // was.
    object->CollectActivationChanges(object->activeSelf() && parentActive, changed);
    for (GameObject* o : changed) {
        if (o->IsBeingActivated()) {
            Debug::LogError("[Object] SetParent of " + Quoted(name()) + " refused: its child " +
                            Quoted(o->name()) + " is being activated or deactivated. Make the change later.");
            return;
        }
    }

    Vector3 worldPosition, worldScale;
    Quaternion worldRotation;
    // Read while the old parent links still stand. Without this the local values stay, and the
    // object shifts with its new parent.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }

    // Out of the old list first: both kinds of list keep the index in the same slot, and adding
    // would overwrite the one needed for removal.
    if (parent_) {
        parent_->children_.Remove(this);
    } else {
        object->host_->RemoveRoot(object);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.PushBack(this);
        ObjectHost* target = parent->gameObject()->host_;
        if (target != object->host_) {
            ScratchObjectList subtreeList;
            std::vector<GameObject*>& subtree = subtreeList.list();
            object->CollectSubtree(subtree);
            for (GameObject* moved : subtree)
                target->TakeFrom(moved);
        }
    } else {
        object->host_->InsertRoot(object, -1);
    }

    // Finds the local values that give the old world ones under the new parent. World x 16 under
    // an unrotated parent at 10 with scale 2 becomes (16 - 10) / 2 = 3, and world scale 4 becomes
    // 2.
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRotation;
            localScale_ = InverseScale(worldScale, parent->lossyScale());
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    object->ApplyActivation(changed);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("[Object] GetChild(" + std::to_string(index) + ") on " + Quoted(name()) +
                        " is out of range: it has " + std::to_string(childCount()) + " children.");
        return nullptr;
    }
    return children_.At(static_cast<std::size_t>(index));
}

int Transform::GetSiblingIndex() const {
    // IndexOf closes holes first: after A is removed from A, B, C, the slot of C still says 2
    // until then.
    if (parent_) return static_cast<int>(parent_->children_.IndexOf(const_cast<Transform*>(this)));
    return gameObject()->host_->RootIndex(gameObject());
}

// The index counts places after the transform has been taken out: moving A to 2 in A, B, C, D
// gives B, C, A, D. Negative values mean first, too large ones last.
void Transform::SetSiblingIndex(int index) {
    GameObject* object = gameObject();
    if (parent_) {
        parent_->children_.Remove(this);
        parent_->children_.Insert(static_cast<std::size_t>(std::max(index, 0)), this);
    } else {
        ObjectHost* host = object->host_;
        host->RemoveRoot(object);
        // Clamped here because InsertRoot takes a negative index as the end.
        host->InsertRoot(object, std::clamp(index, 0, host->rootCount()));
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : gameObject()->host_->rootCount());
}

// Follows one child name per segment, inactive children included. An empty segment, as in "/a",
// "a/" or "a//b", finds nothing. Of siblings with the same name the first is taken, with no return
// to try the next.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (segment.empty()) return nullptr;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_.Items()) {
            if (child->name() == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
}

// --- placement ---

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = IsZero(rotation) ? Quaternion::identity : rotation;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    Quaternion result = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_)
        result = t->localRotation_ * result;
    return result;
}

void Transform::SetRotation(Quaternion rotation) {
    if (IsZero(rotation)) rotation = Quaternion::identity;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        scale = Vector3::Scale(t->localScale_, scale);
    return scale;
}

// Each level scales, rotates, then shifts, from here up to the root. Unrotated, x 1 at scale 2 and
// position 5 gives 7, then under a parent at scale 3 and position 1 gives 22.
Vector3 Transform::TransformPoint(Vector3 point) const {
    for (const Transform* t = this; t; t = t->parent_)
        point = t->localRotation_ * Vector3::Scale(t->localScale_, point) + t->localPosition_;
    return point;
}

// From the root down, without a list of the chain: the pools move children on every lend.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes the root's step first. With the numbers of TransformPoint, 22 becomes (22 - 1) / 3 =
    // 7, then (7 - 5) / 2 = 1.
    if (parent_) point = parent_->InverseTransformPoint(point);
    return InverseScale(Quaternion::Inverse(localRotation_) * (point - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

}  // namespace engine
