#pragma once
// Base of the scene managers: a behaviour of which one instance per class is registered, found
// by any code through Instance. The base never creates the manager; the component registers
// itself in its Awake, and a read that comes first finds it among the loaded scenes. A second
// copy removes its own component (its object stays).
//
// A manager M derives from SingletonScenode<M>. An override of Awake calls
// SingletonScenode<M>::Awake() first unless the manager must not register at creation.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectRef.h"

template <class T>
class SingletonScenode : public engine::Behaviour {
  public:
    // The registered manager, or, when none is registered (or its object has been destroyed),
    // the first active one among the loaded scenes, which becomes the registered one. nullptr
    // when there is none; nothing is created. A search that found none is not repeated until a
    // component may have become findable (engine::FindableGeneration).
    static T* Instance() {
        if (T* registered = instance_.Get()) return registered;
        const std::uint64_t generation = engine::FindableGeneration();
        if (missedAt_ == generation) return nullptr;
        instance_ = engine::FindFirstObjectByType<T>();
        T* found = instance_.Get();
        if (!found) missedAt_ = generation;
        return found;
    }

    // True when a live manager is registered. Never searches.
    static bool IsExistInstance() { return instance_.Get() != nullptr; }

  protected:
    SingletonScenode() = default;

    // True when this component is (now) the registered instance; false when another one is
    // registered, in which case this component is destroyed at the end of the frame.
    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        if (!instance_.Get()) {
            instance_ = self;
            missedAt_ = 0;
            return true;
        }
        if (Instance() == self) return true;
        engine::Destroy(this);
        return false;
    }

    void Awake() override { CheckInstance(); }

  private:
    static inline engine::ObjectRef<T> instance_;
    // The findable generation of the last search that found none (0: none since a registration).
    static inline std::uint64_t missedAt_ = 0;
};
