/*
 * Moves a behaviour through its lifecycle by comparing the hooks already delivered with what its
 * flag and its object now call for. RefreshState is the centre: SetEnabled and the end of a
 * deferred activation call it, and the record's awoken and enabledNotified flags make a repeated
 * call do nothing when nothing has changed. BehaviourRunner is told of an enable or disable before
 * the matching hook runs. Destruction takes its own path through OnComponentDestroying.
 */
#include "engine/object/Behaviour.h"

#include <exception>

#include "engine/log/Debug.h"
#include "engine/object/BehaviourCells.h"
#include "engine/object/BehaviourRunner.h"
#include "engine/object/DeferredActivation.h"

namespace engine {

// A subclass's first pointer-sized field shares the line of the table pointer.
static_assert(sizeof(Behaviour) + sizeof(void*) <= Behaviour::kAlignment);

void* Behaviour::operator new(std::size_t size) {
    return detail::AllocateBehaviourCell(size);
}

void Behaviour::operator delete(void* memory, std::size_t size) noexcept {
    detail::FreeBehaviourCell(memory, size);
}

Behaviour::Behaviour() : Component(std::make_unique<detail::BehaviourRecord>()) {}

// A second Forget after OnComponentDestroying finds its flags cleared and does nothing; the record
// belongs to the Component base, so it still exists here.
Behaviour::~Behaviour() {
    BehaviourRunner::Forget(this);
}

void Behaviour::Call(void (Behaviour::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Behaviour::CallApplicationPause(bool paused) {
    try {
        OnApplicationPause(paused);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Behaviour::SetEnabled(bool enabled) {
    detail::BehaviourRecord& state = this->state();
    if (state.enabled == enabled) return;
    state.enabled = enabled;
    RefreshState();
}

void Behaviour::RefreshState() {
    detail::BehaviourRecord& state = this->state();
    GameObject* object = gameObject();
    const bool objectLive = object->activeInHierarchy_ && !object->destroying_ && !IsDestroyed();
    if (!objectLive) {
        if (state.enabledNotified) {
            state.enabledNotified = false;
            BehaviourRunner::Remove(this);
            Call(&Behaviour::OnDisable);
        }
        return;
    }
    // Only a due Awake or OnEnable waits for the scope to close; a disable goes straight through.
    // The flags stay unset, so the later RefreshState finds the same work to do.
    if (!state.awoken || (state.enabled && !state.enabledNotified)) {
        if (DeferredActivation::Defer(object)) return;
    }
    if (!state.awoken) {
        state.awoken = true;
        Call(&Behaviour::Awake);
    }
    // Awake may have changed the flag or the object; read the state again.
    const bool want = state.enabled && object->activeInHierarchy_ && !object->destroying_ && !IsDestroyed();
    if (want && !state.enabledNotified) {
        // Set before the hook, so that an OnEnable calling SetEnabled(false) gets its OnDisable
        // from the nested RefreshState.
        state.enabledNotified = true;
        BehaviourRunner::Add(this);
        if (!state.started) BehaviourRunner::QueueStart(this);
        Call(&Behaviour::OnEnable);
    } else if (!want && state.enabledNotified) {
        state.enabledNotified = false;
        BehaviourRunner::Remove(this);
        Call(&Behaviour::OnDisable);
    }
}

void Behaviour::OnComponentDestroying(bool wholeObject) {
    detail::BehaviourRecord& state = this->state();
    if (state.enabledNotified) {
        state.enabledNotified = false;
        BehaviourRunner::Remove(this);
        Call(&Behaviour::OnDisable);
    }
    if (state.awoken) Call(&Behaviour::OnDestroy);
    BehaviourRunner::Forget(this);
}

}  // namespace engine
