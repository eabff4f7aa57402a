#pragma once
// The callback phases of behaviours, driven by the frame loop. Each phase walks the enabled,
// started behaviours that override its hook (PhaseHooks), in execution order (ties: creation
// order). The lists tolerate changes during a
// phase: a behaviour disabled or destroyed mid-phase is skipped, one enabled mid-phase joins the
// lists after the phase, so it first runs in a later phase. Main thread only.
#include <cstddef>

#include "engine/object/PhaseHooks.h"

namespace engine {

class Behaviour;

class BehaviourRunner {
  public:
    // Start of every enabled behaviour that has not started yet.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // OnApplicationPause(paused) to every behaviour that had its Awake and whose object is active
    // in hierarchy (disabled ones included), in execution order.
    static void SendApplicationPause(bool paused);

    // Behaviours taking part in the per-frame phases (enabled and active).
    static std::size_t enabledCount();
    static std::size_t pendingStartCount();

  private:
    friend class Behaviour;
    friend class DeferredActivation;
    static void Add(Behaviour* behaviour);
    static void Remove(Behaviour* behaviour);
    // Puts a started behaviour into the pending lists of the phases whose hook it overrides.
    static void EnterPhases(Behaviour* behaviour);
    static void QueueStart(Behaviour* behaviour);
    static void Forget(Behaviour* behaviour);
    // Brings the cached execution order of a behaviour up to date.
    static void RefreshOrder(Behaviour* behaviour);
    // Execution order, then creation order.
    static bool Before(const Behaviour* a, const Behaviour* b);
    // Folds the behaviours enabled since the last call into the phase's ordered list (not during
    // a phase).
    static void Settle(int phaseIndex);
    template <Phase phase, void (Behaviour::*hook)()>
    static void RunPhase();
};

}  // namespace engine
