/*
 * Holds back Awake and OnEnable while a DeferredActivation exists, then delivers them across all
 * the objects concerned in one execution order. Behaviour::RefreshState asks Defer, which notes
 * the object once, not the single behaviour. The outermost destructor calls Release, which runs
 * RefreshState again on each behaviour of those objects.
 */
#include "engine/object/DeferredActivation.h"

#include <algorithm>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/BehaviourRunner.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {

struct DeferredState {
    int depth = 0;
    std::vector<GameObject*> objects;
};

DeferredState& Deferred() {
    static DeferredState& state = *new DeferredState;
    return state;
}

}  // namespace

DeferredActivation::DeferredActivation() {
    ++Deferred().depth;
}

// With two nested scopes the inner destructor brings the depth to 1 and the outer one to 0.
// Release needs that 0, as Defer would otherwise take the objects back.
DeferredActivation::~DeferredActivation() {
    if (--Deferred().depth == 0) Release();
}

bool DeferredActivation::IsActive() {
    return Deferred().depth > 0;
}

bool DeferredActivation::Defer(GameObject* object) {
    DeferredState& state = Deferred();
    if (state.depth == 0) return false;
    if (!object->activationDeferred_) {
        object->activationDeferred_ = true;
        state.objects.push_back(object);
    }
    return true;
}

void DeferredActivation::Forget(GameObject* object) {
    if (!object->activationDeferred_) return;
    object->activationDeferred_ = false;
    std::erase(Deferred().objects, object);
}

void DeferredActivation::Release() {
    DeferredState& state = Deferred();
    std::vector<GameObject*> objects;
    // Emptied before any callback, so a scope opened inside one collects into a fresh list.
    objects.swap(state.objects);
    std::vector<Behaviour*> behaviours;
    for (GameObject* object : objects) {
        object->activationDeferred_ = false;
        for (int i = 0; i < object->componentCount(); ++i)
            if (Behaviour* behaviour = object->GetComponentAt(i)->AsBehaviour())
                behaviours.push_back(behaviour);
    }
    // Before compares the cached orders, so they are brought up to date ahead of the sort.
    for (Behaviour* behaviour : behaviours)
        BehaviourRunner::RefreshOrder(behaviour);
    std::stable_sort(behaviours.begin(), behaviours.end(), BehaviourRunner::Before);
    // Destruction is deferred to the end of the frame, so every behaviour collected here is still
    // alive while the callbacks below run.
    for (Behaviour* behaviour : behaviours)
        behaviour->RefreshState();
}

}  // namespace engine
