#pragma once
// A component with an enabled flag and the lifecycle hooks the frame loop calls:
//   Awake         once, when the object is first active in hierarchy (even if disabled)
//   OnEnable      each time the behaviour becomes enabled on an active object (after Awake)
//   Start         once, before the first FixedUpdate/Update it takes part in
//   FixedUpdate   every fixed step;  Update, LateUpdate  every frame (enabled, active, started)
//   OnDisable     each time it stops being enabled on an active object, and at destruction
//   OnDestroy     at destruction, for a behaviour that had its Awake
//   OnApplicationPause(paused)  when the application is paused or resumed
// Callbacks run in the execution order of their types. An exception thrown by a hook is logged
// and the frame goes on. The hooks are empty here; overrides need not call them.
//
// A behaviour keeps only its table pointer and the component's fields inline (56 bytes) and lies
// on a 64-byte boundary, so that a frame's call of its hook and the first fields of its own type
// read one cache line; its lifecycle and runner state is kept in its record. Behaviours made one
// after another lie side by side.
#include <cstddef>
#include <cstdint>

#include "engine/object/GameObject.h"

namespace engine {

namespace detail {
// The lifecycle and runner state of a behaviour.
struct BehaviourRecord final : ComponentRecord {
    static constexpr std::uint32_t kNotListed = 0xffffffffu;
    int executionOrder = 0;
    // The phases whose hook this behaviour overrides (all, unless known where it was added).
    std::uint8_t phaseHooks = PhaseHooks::kAll;
    // Bits of the phases where this behaviour waits in the runner's pending list.
    std::uint8_t pendingPhases = 0;
    // Taking part in the per-frame phases (added to the runner and not removed since).
    bool listed = false;
    bool enabled = true;
    bool awoken = false;
    bool enabledNotified = false;
    bool started = false;
    bool startQueued = false;
    bool inRunningStarts = false;
    // Index in each phase's ordered list, or in its pending list while the phase's pending bit is
    // set.
    std::uint32_t phaseIndex[PhaseHooks::kCount] = {kNotListed, kNotListed, kNotListed};
    std::uint32_t startIndex = 0;
    std::uint32_t runningStartIndex = 0;
    std::uint64_t orderVersion = 0;
};
}  // namespace detail

class Behaviour : public Component {
  public:
    static constexpr std::size_t kAlignment = 64;
    // From line-aligned cells (BehaviourCells.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    ~Behaviour() override;

    bool enabled() const { return state().enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in hierarchy, with OnEnable delivered.
    bool isActiveAndEnabled() const { return state().enabledNotified; }

    bool HasAwoken() const { return state().awoken; }
    bool HasStarted() const { return state().started; }

    Behaviour* AsBehaviour() override { return this; }

  protected:
    Behaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}

    void OnComponentDestroying(bool wholeObject) override;

  private:
    friend class GameObject;
    friend class BehaviourRunner;
    friend class DeferredActivation;
    friend class PhaseHooks;

    detail::BehaviourRecord& state() const { return static_cast<detail::BehaviourRecord&>(record()); }

    // Runs Awake/OnEnable/OnDisable as the object's and the flag's state require.
    void RefreshState();
    // Runs one hook; an exception it throws is logged.
    void Call(void (Behaviour::*hook)());
    void CallApplicationPause(bool paused);
};

}  // namespace engine
