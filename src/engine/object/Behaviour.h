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
#include <cstddef>
#include <cstdint>

#include "engine/object/GameObject.h"

namespace engine {

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in hierarchy, with OnEnable delivered.
    bool isActiveAndEnabled() const { return enabledNotified_; }

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    Behaviour* AsBehaviour() override { return this; }

  protected:
    Behaviour() = default;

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
    static constexpr std::uint32_t kNotListed = 0xffffffffu;

    // Runs Awake/OnEnable/OnDisable as the object's and the flag's state require.
    void RefreshState();
    // Runs one hook; an exception it throws is logged.
    void Call(void (Behaviour::*hook)());
    void CallApplicationPause(bool paused);

    int executionOrder_ = 0;
    // The phases whose hook this behaviour overrides (all, unless known where it was added).
    std::uint8_t phaseHooks_ = PhaseHooks::kAll;
    // Bits of the phases where this behaviour waits in the runner's pending list.
    std::uint8_t pendingPhases_ = 0;
    // Taking part in the per-frame phases (added to the runner and not removed since).
    bool listed_ = false;
    // Index in each phase's ordered list, or in its pending list while the phase's pending bit is
    // set.
    std::uint32_t phaseIndex_[PhaseHooks::kCount] = {kNotListed, kNotListed, kNotListed};
    std::uint64_t orderVersion_ = 0;
    std::uint32_t startIndex_ = 0;
    std::uint32_t runningStartIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inRunningStarts_ = false;
};

}  // namespace engine
