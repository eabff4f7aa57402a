/*
 * Builds game objects, switches their active state, edits their component lists and tears them
 * down with their children. Activation and destruction share one pattern: the affected objects are
 * first listed, parents before children, then handled in separate passes, so the flags of the
 * whole list are set before the first callback runs. A host owns the object and the object owns
 * its components, with the transform in slot 0. Attaching, replacing or removing a component gives
 * the list a new stamp.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DeferredActivation.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/ScratchObjectList.h"
#include "engine/task/Scheduler.h"

namespace engine {
namespace {

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

// Stops at an inactive object without looking below it, since its children cannot be active in
// hierarchy either.
template <class Visit>
void VisitActiveObjects(GameObject* object, Visit& visit) {
    if (!object->activeInHierarchy() || object->IsDestroyed()) return;
    visit(object);
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        VisitActiveObjects(transform->GetChild(i)->gameObject(), visit);
}

template <class Visit>
void VisitAllActiveObjects(Visit visit) {
    for (ObjectHost* host : ObjectHost::All())
        for (GameObject* root : host->roots())
            VisitActiveObjects(root, visit);
}

// The next stamp of an object's component list.
std::uint64_t NextComponentsStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), componentsStamp_(NextComponentsStamp()) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    // The raw pointer stays valid when components_ grows: the vector moves its unique_ptrs, not
    // the transform they own.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Must come before the memory goes, or the deferred list would keep a pointer to a freed
    // object.
    DeferredActivation::Forget(this);
    MarkDestroyed();
    // Freed without its destruction steps (a host going away): its coroutines still end while
    // the components are whole.
    if (HasBoundTasks() || std::any_of(components_.begin(), components_.end(),
                                       [](const auto& component) { return component->HasBoundTasks(); }))
        EndTasks();
    // The transform (first) goes last.
    while (!components_.empty())
        components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A running destruction has already listed its subtree. A child added now would be missing
    // from that list and would be left linked to a parent about to be freed.
    if (parent && (parent->gameObject()->destroying_ || parent->IsDestroyed())) {
        Debug::LogError("[Object] GameObject " + Quoted(name) + " cannot be created under " +
                        Quoted(parent->name()) +
                        ", which is being destroyed; it is created at the root of the active scene instead.");
        parent = nullptr;
    }
    ObjectHost* host = parent ? parent->gameObject()->host_ : ObjectHost::Current();
    if (!host) {
        Debug::LogError("[Object] GameObject " + Quoted(name) +
                        " created while no scene is loaded; it is kept by a fallback owner. Load a scene "
                        "first (SceneManager::LoadScene).");
        host = &ObjectHost::Fallback();
    }
    return CreateIn(host, std::move(name), parent);
}

GameObject* GameObject::CreateIn(ObjectHost* host, std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // Ownership passes to the host here; the raw pointer taken above is what the rest of the
    // function links and returns.
    host->Adopt(std::move(owned), parent == nullptr);
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.PushBack(object->transform_);
        // activeSelf_ starts true, so the state in hierarchy is simply the parent's: under an
        // inactive parent the new object starts inactive.
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    return object;
}

Scene* GameObject::scene() const {
    return host_ ? host_->AsScene() : nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("[Object] SetLayer(" + std::to_string(layer) + ") on " + Quoted(name_) +
                        " refused: a layer is 0 to 31.");
        return;
    }
    layer_ = layer;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

bool GameObject::RefuseEdit(std::string_view what) const {
    if (!destroying_ && !IsDestroyed()) return false;
    Debug::LogError("[Object] " + std::string(what) + " on " + Quoted(name_) +
                    " refused: the object is being destroyed. Make the change before destroying it, or on "
                    "another object.");
    return true;
}

// --- activation ---

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Tested after the equality check above, so a hook that sets the value the object already has
    // returns quietly, while a real change is refused with an error.
    if (activating_) {
        Debug::LogError("[Object] SetActive(" + std::string(active ? "true" : "false") + ") on " +
                        Quoted(name_) +
                        " refused: the object is being activated or deactivated (called from its own Awake, "
                        "OnEnable or OnDisable?). Make the change later, e.g. in Start or Update.");
        return;
    }
    // A root has no parent to hold it back, so it counts as having an active one.
    const bool parentActive =
        transform_->parent_ ? transform_->parent_->gameObject()->activeInHierarchy_ : true;
    // Example: activating a child of an inactive parent gives (true && false) == false, so only
    // the flag is stored and no callback runs. The child becomes active later, when the parent
    // does.
    if ((active && parentActive) == activeInHierarchy_) {
        // Nothing below changes its state in hierarchy.
        activeSelf_ = active;
        return;
    }
    // The objects the change flips.
    ScratchObjectList scratch;
    std::vector<GameObject*>& changed = scratch.list();
    CollectActivationChanges(active && parentActive, changed);
    // The whole list is checked before anything is written, so a refusal leaves every flag as it
    // was.
    for (GameObject* object : changed) {
        if (object != this && object->activating_) {
            Debug::LogError("[Object] SetActive(" + std::string(active ? "true" : "false") + ") on " +
                            Quoted(name_) + " refused: its child " + Quoted(object->name_) +
                            " is being activated or deactivated. Make the change later.");
            return;
        }
    }
    activeSelf_ = active;
    ApplyActivation(changed);
}

// Lists the objects of this subtree whose active state in hierarchy would flip if this object's
// state became `nowActive`; a subtree whose root keeps its state keeps it throughout.
void GameObject::CollectActivationChanges(bool nowActive, std::vector<GameObject*>& changed) {
    // Example: an active object with children A (activeSelf_ true) and B (activeSelf_ false) is
    // switched off. The object and A flip and are listed; B is already inactive, so it returns
    // here and its subtree is not walked.
    if (nowActive == activeInHierarchy_) return;
    changed.push_back(this);
    for (Transform* child : transform_->children_.Items()) {
        GameObject* object = child->gameObject();
        object->CollectActivationChanges(nowActive && object->activeSelf_, changed);
    }
}

void GameObject::ApplyActivation(const std::vector<GameObject*>& changed) {
    // Flags flip for the whole list before the first hook runs, so a parent's OnEnable already
    // sees its children active. activating_ stays set until the last hook of the list has
    // returned, which makes SetActive refuse changes to these objects meanwhile.
    for (GameObject* object : changed) {
        object->activeInHierarchy_ = !object->activeInHierarchy_;
        object->activating_ = true;
    }
    for (GameObject* object : changed)
        object->RefreshBehaviours();
    for (GameObject* object : changed)
        object->activating_ = false;
}

void GameObject::RefreshBehaviours() {
    // Index loop: a hook may add components to this object (they run their own refresh).
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Behaviour* behaviour = components_[i]->AsBehaviour()) behaviour->RefreshState();
}

// --- components ---

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t phaseHooks) {
    // On refusal the component is freed on return, as the unique_ptr parameter still owns it.
    if (RefuseEdit("AddComponent")) return nullptr;
    component->gameObject_ = this;
    Component* added = component.get();
    components_.push_back(std::move(component));
    componentsStamp_ = NextComponentsStamp();
    // RefreshState may run Awake and OnEnable, so it comes last: by then the owner, the list
    // entry, the stamp and the hook mask are set, and GetComponent called from Awake finds the new
    // component.
    if (Behaviour* behaviour = added->AsBehaviour()) {
        behaviour->state().phaseHooks = phaseHooks;
        behaviour->RefreshState();
    }
    return added;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    if (RefuseEdit("Replacing the transform")) return nullptr;
    transform->gameObject_ = this;
    // Reads the placement and links of the old transform, so it has to run before that one is
    // freed.
    transform->TakeOver(*transform_);
    // The replaced transform is freed below: the waits on its token and its coroutines end first.
    transform_->MarkDestroyed();
    transform_->CancelDestroyToken();
    transform_->EndTasks();
    Transform* added = transform.get();
    // Slot 0 must remain the transform. This assignment frees the old one, so transform_ has to be
    // redirected before anything uses it again.
    components_[0] = std::move(transform);
    componentsStamp_ = NextComponentsStamp();
    transform_ = added;
    return added;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    // A component not in the list changes nothing, and the stamp stays the same.
    if (it == components_.end()) return;
    components_.erase(it);
    componentsStamp_ = NextComponentsStamp();
}

// --- destruction ---

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    // Adding the object before its children gives the order DestroyNow relies on: forwards for
    // callbacks, backwards for freeing.
    out.push_back(this);
    for (Transform* child : transform_->children_.Items())
        child->gameObject()->CollectSubtree(out);
}

void GameObject::EndTasks() {
    EndBoundTasks();
    for (const auto& component : components_)
        component->EndBoundTasks();
    Scheduler::Main().DrainCanceled();
}

void GameObject::DestroyNow() {
    // A local list rather than a member, because the last loop below still uses it after `this`
    // has been freed.
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    // 1. Handles read none from here on.
    for (GameObject* object : subtree) {
        // Marking releases the handle slots, so a child or component that was also queued by
        // itself no longer resolves in DestroyQueue::Flush and is not destroyed twice. It also
        // hides the components from GetComponent during the callbacks.
        object->destroying_ = true;
        object->MarkDestroyed();
        for (const auto& component : object->components_)
            component->MarkDestroyed();
    }
    // 2-3. Coroutines waiting on the objects' tokens end now, while the objects are still alive;
    // then those bound to the objects or their components end without resuming.
    for (GameObject* object : subtree)
        object->destroyCancellation_.Cancel();
    Scheduler::Main().DrainCanceled();
    for (GameObject* object : subtree)
        object->EndTasks();
    // 4. OnDisable and OnDestroy, parents before children.
    for (GameObject* object : subtree)
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->OnComponentDestroying(true);
    // Waits those callbacks began on the cancelled tokens, and coroutines they bound, end too
    // before the memory goes.
    Scheduler::Main().DrainCanceled();
    for (GameObject* object : subtree)
        object->EndTasks();
    // 5. Free, children first; `this` goes last.
    if (Transform* parent = transform_->parent_) {
        parent->children_.Remove(transform_);
        transform_->parent_ = nullptr;
    } else {
        host_->RemoveRoot(this);
    }
    // For a subtree listed as A, B, C, where C is a child of B, this frees C, B, then A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* object = *it;
        // The object dies when `owned` leaves scope at the end of each pass. The last pass frees
        // `this`, so no member may be touched after the loop.
        std::unique_ptr<GameObject> owned = object->host_->Release(object);
    }
}

// --- lookups ---

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitAllActiveObjects([&](GameObject* object) {
        // The visit cannot stop early: the walk goes on over the remaining objects, and the
        // `!found` test keeps the first match.
        if (!found && object->CompareTag(tag)) found = object;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitAllActiveObjects([&](GameObject* object) {
        if (object->CompareTag(tag)) found.push_back(object);
    });
    return found;
}

}  // namespace engine
