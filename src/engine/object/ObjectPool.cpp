/*
 * Decides whether an idle pooled object may be lent, and logs refused returns. A component is
 * judged by its own state first, then by its game object and the parents above.
 */
#include "engine/object/ObjectPool.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace engine::poolcheck {

bool IsUsable(const Object& object) {
    if (object.IsDestroyed() || object.IsDestroyPending()) return false;
    const auto* gameObject = dynamic_cast<const GameObject*>(&object);
    if (!gameObject)
        if (const auto* component = dynamic_cast<const Component*>(&object))
            gameObject = component->gameObject();
    // With no game object to check, the object's own flags have decided.
    return !gameObject || IsUsable(*gameObject);
}

bool IsUsable(const GameObject& object) {
    // Climbs from the object itself to its root, so a grandparent queued for destruction rules it
    // out too.
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const GameObject* above = t->gameObject();
        if (above->IsDestroyed() || above->IsDestroyPending() || above->IsBeingDestroyed()) return false;
    }
    return true;
}

void ReportDoubleRelease() {
    Debug::LogError(
        "[ObjectPool] Release of an object that is already idle in the pool: refused. Return each lent "
        "object once.");
}

void ReportNullRelease() {
    Debug::LogError("[ObjectPool] Release(nullptr): nothing to return.");
}

}  // namespace engine::poolcheck
