#pragma once
// Lookups of components among the loaded scenes (every object host, in load order; within a
// scene, root order, then depth first). Objects that are not active in hierarchy, and objects
// whose destruction has begun, are not found. Not for per-frame paths: keep what you find.
#include <functional>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

// Calls `visit` on each component of the active objects until it returns true.
void VisitActiveComponents(const std::function<bool(Component*)>& visit);

// Whether the lookups would find the component: on an object active in hierarchy, neither of them
// destroyed (nor their destruction begun).
bool IsFindable(const Component& component);

template <class T>
T* FindFirstObjectByType() {
    T* found = nullptr;
    VisitActiveComponents([&found](Component* component) {
        found = dynamic_cast<T*>(component);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsByType() {
    std::vector<T*> found;
    VisitActiveComponents([&found](Component* component) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        return false;
    });
    return found;
}

}  // namespace engine
