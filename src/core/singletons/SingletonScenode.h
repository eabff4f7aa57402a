#pragma once
// Base of the scene managers: a behaviour of which one instance per class is registered, found
// by any code through Instance. The base never creates the manager; the component registers
// itself in its Awake, and a read that comes first finds it among the loaded scenes. A second
// copy removes its own component (its object stays).
//
// A manager M derives from SingletonScenode<M>. An override of Awake calls
// SingletonScenode<M>::Awake() first unless the manager must not register at creation.

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectRef.h"

template <class T>
class SingletonScenode : public engine::Behaviour {
  public:
    // The registered manager, or, when none is registered (or its object has been destroyed),
    // the first active one among the loaded scenes, which becomes the registered one. nullptr
    // when there is none; nothing is created. The search looks at the live copies of the class
    // only, by the scenes' order when several could be found.
    static T* Instance() {
        if (T* registered = instance_.Get()) return registered;
        instance_ = FindFirstCopy();
        return instance_.Get();
    }
    // True when a live manager is registered. Never searches.
    static bool IsExistInstance() { return instance_.Get() != nullptr; }

  protected:
    SingletonScenode() : nextCopy_(firstCopy_) {
        if (firstCopy_) firstCopy_->previousCopy_ = this;
        firstCopy_ = this;
    }
    ~SingletonScenode() override {
        (previousCopy_ ? previousCopy_->nextCopy_ : firstCopy_) = nextCopy_;
        if (nextCopy_) nextCopy_->previousCopy_ = previousCopy_;
    }

    // True when this component is (now) the registered instance; false when another one is
    // registered, in which case this component is destroyed at the end of the frame.
    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        if (!instance_.Get()) {
            instance_ = self;
            return true;
        }
        if (Instance() == self) return true;
        engine::Destroy(this);
        return false;
    }

    void Awake() override { CheckInstance(); }

  private:
    static T* FindFirstCopy() {
        T* found = nullptr;
        for (SingletonScenode* copy = firstCopy_; copy; copy = copy->nextCopy_) {
            if (!engine::IsFindable(*copy)) continue;
            if (found) return engine::FindFirstObjectByType<T>();
            found = static_cast<T*>(copy);
        }
        return found;
    }

    static inline engine::ObjectRef<T> instance_;
    // Every live component of the class, newest first: a miss costs a walk of these, not of the
    // scenes.
    static inline SingletonScenode* firstCopy_ = nullptr;
    SingletonScenode* previousCopy_ = nullptr;
    SingletonScenode* nextCopy_ = nullptr;
};
