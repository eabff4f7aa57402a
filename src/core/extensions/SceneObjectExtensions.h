#pragma once
// Operations over an object and its children.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

class SceneObjectExtensions {
  public:
    // Sets enabled on every T of the object and its children (inactive ones too with
    // includeInactive). Nothing for a null target.
    template <class T>
    static void SetEnableComponentsInChildren(engine::GameObject* target, bool enable, bool includeInactive) {
        static_assert(std::is_base_of_v<engine::Behaviour, T>, "only behaviours have an enabled flag");
        if (!target) return;
        for (T* component : target->GetComponentsInChildren<T>(includeInactive))
            component->SetEnabled(enable);
    }
};
