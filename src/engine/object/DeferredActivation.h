#pragma once
// Holds back Awake/OnEnable while a set of objects is being built (a scene, a template), so that
// every object of the set exists before the first Awake runs, as when a scene file is loaded.
// While a scope is alive, behaviours that would get Awake/OnEnable wait; when the outermost
// scope ends they get them, all together, in execution order (ties: creation order).
namespace engine {

class GameObject;

class DeferredActivation {
  public:
    DeferredActivation();
    ~DeferredActivation();
    DeferredActivation(const DeferredActivation&) = delete;
    DeferredActivation& operator=(const DeferredActivation&) = delete;

    static bool IsActive();

  private:
    friend class Behaviour;
    friend class GameObject;
    // True when activation of `object` must wait; the object is then remembered.
    static bool Defer(GameObject* object);
    // A freed object leaves the list.
    static void Forget(GameObject* object);
    static void Release();
};

}  // namespace engine
