#pragma once
// A game object: name, tag, layer, active flag, the scene that owns it, its components (the
// Transform first) and a cancellation token cancelled when it is destroyed. Created with
// GameObject::Create into the active scene (or under a parent, into the parent's scene); the
// scene owns it. Main thread only.
//
// Activation: an object is active in hierarchy when it and all its parents are active. When a
// behaviour's object becomes active in hierarchy for the first time, its Awake runs (even if the
// behaviour is disabled), then OnEnable if it is enabled; losing the active state runs OnDisable.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/PhaseHooks.h"
#include "engine/object/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Waits.h"

namespace engine {

class ObjectHost;
class Scene;

class GameObject final : public Object {
  public:
    static constexpr int kLayerCount = 32;

    // A new active object at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // A new active object as the last child of `parent` (nullptr: root of the active scene).
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // 0..31; other values are refused with an error.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable (and a first Awake) on this object and its children whose active
    // state in hierarchy changes. Refused while the object is being activated or destroyed.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    // The scene that owns the object; nullptr for an object created while no scene was loaded.
    Scene* scene() const;
    ObjectHost* host() const { return host_; }

    // Adds a component built from args. A type derived from Transform replaces the transform and
    // keeps its placement and hierarchy. On an active object the component's Awake and OnEnable
    // run before this returns. Refused (nullptr) while the object is being destroyed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T derived from Component");
        if constexpr (std::is_base_of_v<Transform, T>) {
            return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
        } else {
            return static_cast<T*>(
                AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), PhaseHooks::Of<T>()));
        }
    }

    // The first component of type T (components pending destruction included), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* found = Match<T>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (T* match = Match<T>(component.get())) found.push_back(match);
        return found;
    }
    // Calls visit(T*) for each component GetComponents<T> would list, without building the list
    // (for per-frame passes); components added by visit are visited too.
    template <class T, class Visit>
    void VisitComponents(Visit&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (T* match = Match<T>(components_[i].get())) visit(match);
    }
    // This object first, then its children depth first; objects that are not active in
    // hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (int i = 0; i < transform_->childCount(); ++i)
            if (T* found = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            const GameObject* object = t->gameObject();
            if (!includeInactive && !object->activeInHierarchy_) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;
    // Changes whenever a component is added, removed or replaced. Stamps come from one sequence,
    // so an object made where a freed one lived has another.
    std::uint64_t componentsStamp() const { return componentsStamp_; }

    // Cancelled at the start of the object's destruction, before its OnDestroy callbacks.
    CancellationToken GetCancellationTokenOnDestroy() const { return destroyCancellation_.Token(); }
    // Completes, without throwing, at the start of the object's destruction (with the token
    // above), while the object is still alive.
    CancellationWait OnDestroyAsync() const { return WaitUntilCanceled(GetCancellationTokenOnDestroy()); }

    // The first object active in hierarchy with the tag, among loaded scenes; nullptr if none.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // True while the object's end-of-frame destruction runs (its callbacks, before it is freed).
    bool IsBeingDestroyed() const { return destroying_; }
    // True while OnEnable/OnDisable/Awake of an activation change run on this object.
    bool IsBeingActivated() const { return activating_; }

  private:
    friend class Transform;
    friend class ObjectHost;
    friend class Behaviour;
    friend class DeferredActivation;
    friend class BehaviourRunner;
    friend class Component;

    explicit GameObject(std::string name);
    static GameObject* CreateIn(ObjectHost* host, std::string name, Transform* parent);

    template <class T>
    static T* Match(Component* component) {
        if (!component || component->IsDestroyed()) return nullptr;
        return dynamic_cast<T*>(component);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_)
            if (T* match = Match<T>(component.get())) found.push_back(match);
        for (int i = 0; i < transform_->childCount(); ++i)
            transform_->GetChild(i)->gameObject()->CollectInChildren(found, includeInactive);
    }

    // `phaseHooks`: the per-frame hooks the component overrides, when it is a behaviour.
    Component* AttachComponent(std::unique_ptr<Component> component, std::uint8_t phaseHooks);
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    bool RefuseEdit(std::string_view what) const;

    // The objects of this subtree whose active state in hierarchy flips if this object's state
    // becomes `nowActive` (pre-order); nothing is changed yet.
    void CollectActivationChanges(bool nowActive, std::vector<GameObject*>& changed);
    // Flips the listed objects, then runs their callbacks.
    void ApplyActivation(const std::vector<GameObject*>& changed);
    // Brings every behaviour of this object in line with its active/enabled state.
    void RefreshBehaviours();
    // Pre-order list of this object and its descendants.
    void CollectSubtree(std::vector<GameObject*>& out);

    void DestroyNow() override;
    // Ends the coroutines bound to the object and to its components, now.
    void EndTasks();
    void RemoveComponent(Component* component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool activating_ = false;
    bool destroying_ = false;
    bool activationDeferred_ = false;
    ObjectHost* host_ = nullptr;
    std::size_t hostIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsStamp_ = 0;
    CancellationTokenSource destroyCancellation_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
