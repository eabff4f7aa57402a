#include "engine/object/Behaviour.h"

#include <exception>

#include "engine/log/Debug.h"
#include "engine/object/BehaviourRunner.h"
#include "engine/object/DeferredActivation.h"

namespace engine {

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
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshState();
}

void Behaviour::RefreshState() {
    GameObject* object = gameObject();
    const bool objectLive = object->activeInHierarchy_ && !object->destroying_ && !IsDestroyed();
    if (!objectLive) {
        if (enabledNotified_) {
            enabledNotified_ = false;
            BehaviourRunner::Remove(this);
            Call(&Behaviour::OnDisable);
        }
        return;
    }
    if (!awoken_ || (enabled_ && !enabledNotified_)) {
        if (DeferredActivation::Defer(object)) return;
    }
    if (!awoken_) {
        awoken_ = true;
        Call(&Behaviour::Awake);
    }
    // Awake may have changed the flag or the object; read the state again.
    const bool want = enabled_ && object->activeInHierarchy_ && !object->destroying_ && !IsDestroyed();
    if (want && !enabledNotified_) {
        enabledNotified_ = true;
        BehaviourRunner::Add(this);
        if (!started_) BehaviourRunner::QueueStart(this);
        Call(&Behaviour::OnEnable);
    } else if (!want && enabledNotified_) {
        enabledNotified_ = false;
        BehaviourRunner::Remove(this);
        Call(&Behaviour::OnDisable);
    }
}

void Behaviour::OnComponentDestroying(bool wholeObject) {
    if (enabledNotified_) {
        enabledNotified_ = false;
        BehaviourRunner::Remove(this);
        Call(&Behaviour::OnDisable);
    }
    if (awoken_) Call(&Behaviour::OnDestroy);
    BehaviourRunner::Forget(this);
}

}  // namespace engine
