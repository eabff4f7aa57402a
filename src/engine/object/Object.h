#pragma once
// Base of everything the engine hands out by handle: game objects and their components.
// Each live object holds one slot of a process-wide handle table. A handle is (slot, generation);
// it resolves to the object until the object is destroyed or its handle is renewed. Coroutines
// bound to an object (engine/task/Task.h) end with it: at its destruction, or when its handle is
// renewed. Main thread only.
#include <cstdint>

#include "engine/task/TaskOwner.h"

namespace engine {

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never resolves
    bool operator==(const HandleId&) const = default;
};

class Object;

namespace detail {
// One slot of the handle table: its object (none while free) and its generation (never 0).
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// Where Object::Resolve reads the table (Object.cpp keeps it in step as the table grows).
struct HandleSlots {
    const HandleSlot* data = nullptr;
    std::uint32_t size = 0;
};
extern constinit HandleSlots handleSlots;
}  // namespace detail

class Object : public TaskOwner {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process, never reused.
    int GetInstanceID() const { return instanceId_; }

    // The current handle; a handle that never resolves once the object is destroyed.
    HandleId handle() const;
    // Bumps the generation of the handle: every handle taken before reads as none, while the
    // object itself stays alive, and the coroutines bound to it end (TaskOwner::EndBoundTasks).
    // Only this object: its game object, components or children keep theirs. Pools call it when
    // an object is returned.
    void RenewHandle();

    // True once the end-of-frame destruction has begun on this object (handles read none).
    bool IsDestroyed() const { return destroyed_; }
    // True from Destroy() until the destruction is carried out.
    bool IsDestroyPending() const { return destroyPending_; }

    // Queues the object for destruction at the end of the frame: a component alone, or a game
    // object with its children. Null and already queued objects are ignored.
    static void Destroy(Object* object);

    // The object a handle stands for, or nullptr. Inline: every ObjectRef read comes here.
    static Object* Resolve(HandleId id);

  protected:
    Object();
    // Whether Destroy may queue this object; a refusal logs why.
    virtual bool CanDestroy() const { return true; }
    // Carries out a queued destruction (end of frame, from DestroyQueue::Flush).
    virtual void DestroyNow() = 0;
    // Releases the handle: from now on every handle of this object reads as none.
    void MarkDestroyed();

  private:
    friend class DestroyQueue;
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    // The object in `slot` if it is still this instance (queued destructions use it).
    static Object* ResolveInstance(std::uint32_t slot, int instanceId);

    int instanceId_;
    std::uint32_t slot_ = kNoSlot;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

// A slot's generation is never 0, so the null handle matches none.
inline Object* Object::Resolve(HandleId id) {
    if (id.index >= detail::handleSlots.size) return nullptr;
    const detail::HandleSlot& slot = detail::handleSlots.data[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

inline void Destroy(Object* object) {
    Object::Destroy(object);
}

}  // namespace engine
