/*
 * Walks the active hierarchy of each host, root by root and depth first, handing live components
 * to a visitor. A true from the visitor climbs back through the recursion and ends the walk, which
 * is how the find templates stop at a first match or run to the end.
 */
#include "engine/object/ObjectFind.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"

namespace engine {
namespace {

bool IsFindableObject(const GameObject* object) {
    return object->activeInHierarchy() && !object->IsDestroyed();
}

bool VisitObject(GameObject* object, const std::function<bool(Component*)>& visit) {
    // Skips the whole subtree, not only this object; false lets the walk go on with the next
    // sibling.
    if (!IsFindableObject(object)) return false;
    for (int i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (!component->IsDestroyed() && visit(component)) return true;
    }
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        if (VisitObject(transform->GetChild(i)->gameObject(), visit)) return true;
    return false;
}

}  // namespace

bool IsFindable(const Component& component) {
    const GameObject* object = component.gameObject();
    return object && !component.IsDestroyed() && IsFindableObject(object);
}

void VisitActiveComponents(const std::function<bool(Component*)>& visit) {
    for (ObjectHost* host : ObjectHost::All())
        for (GameObject* root : host->roots())
            if (VisitObject(root, visit)) return;
}

}  // namespace engine
