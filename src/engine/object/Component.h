#pragma once
// A part of a game object. Components are created only by GameObject::AddComponent, are owned
// by their game object and die with it (or alone, through Destroy(component)). The lookup
// templates below are defined in GameObject.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/task/BlockPool.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Waits.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;

namespace detail {
// The fields of a component that the frame does not read, kept apart from it so that a component
// and the first fields of its own type share one cache line. A subclass with cold fields of its
// own extends it (Behaviour). Records live in recycled blocks: adding a component to an object
// takes nothing from the heap for them once warm.
struct ComponentRecord : PooledBlocks {
    virtual ~ComponentRecord();
    // Made on the first request, linked to the game object's token.
    std::optional<CancellationTokenSource> destroyCancellation;
};
}  // namespace detail

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The name and tag of the game object.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The component's own token: cancelled at the start of its destruction, alone or with its
    // game object (then together with the object's token), before OnDisable and OnDestroy.
    CancellationToken GetCancellationTokenOnDestroy() const;
    // Completes, without throwing, when that token is cancelled, while the component is alive.
    CancellationWait OnDestroyAsync() const { return WaitUntilCanceled(GetCancellationTokenOnDestroy()); }

    // Creation order of all components of the process (ties of the execution order).
    std::uint64_t creationSequence() const { return sequence_; }

    virtual Behaviour* AsBehaviour() { return nullptr; }

  protected:
    Component();
    // A component whose record is `record`, from the start.
    explicit Component(std::unique_ptr<detail::ComponentRecord> record);
    // The record, made on the first request for components that start without one.
    detail::ComponentRecord& record() const { return record_ ? *record_ : MakeRecord(); }
    void DestroyNow() override;
    // Runs when the component is destroyed, before it is freed (behaviours: OnDisable, OnDestroy).
    // `wholeObject` is true when its game object is destroyed with it.
    virtual void OnComponentDestroying(bool wholeObject) {}

  private:
    detail::ComponentRecord& MakeRecord() const;
    // Cancels the component's token and ends the waits on it while the component is alive.
    void CancelDestroyToken();
    // Ends the coroutines bound to the component, now.
    void EndTasks();

    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    std::uint64_t sequence_;
    mutable std::unique_ptr<detail::ComponentRecord> record_;
};

}  // namespace engine
