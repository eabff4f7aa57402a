/*
 * Looks objects up directly, and components through their objects, matching them by index.
 */
#include "engine/templates/CloneMap.h"

namespace engine {

GameObject* CloneMap::Map(GameObject* object) const {
    const auto found = copies_.find(object);
    return found == copies_.end() ? object : found->second;
}

Component* CloneMap::Map(Component* component) const {
    if (!component) return nullptr;
    GameObject* original = component->gameObject();
    GameObject* copy = Map(original);
    if (copy == original) return component;
    // The index carries over only while original and copy hold their components in the same order.
    for (int i = 0; i < original->componentCount(); ++i)
        if (original->GetComponentAt(i) == component) return copy->GetComponentAt(i);
    return nullptr;
}

}  // namespace engine
