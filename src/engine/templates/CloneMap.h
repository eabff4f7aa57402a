#pragma once
// The objects of a copied tree paired with their copies. A reference into the copied tree maps to
// the copy (a component to the component at the same place on the copied object); a reference to
// anything outside it stays as it is.
#include <type_traits>
#include <unordered_map>

#include "engine/object/GameObject.h"

namespace engine {

class CloneMap {
  public:
    void Add(const GameObject* original, GameObject* copy) { copies_[original] = copy; }

    GameObject* Map(GameObject* object) const;
    Component* Map(Component* component) const;
    template <class C>
    C* Map(C* target) const {
        if constexpr (std::is_same_v<C, GameObject>) {
            return Map(static_cast<GameObject*>(target));
        } else {
            return dynamic_cast<C*>(Map(static_cast<Component*>(target)));
        }
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> copies_;
};

}  // namespace engine
