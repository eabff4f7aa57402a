#pragma once
// The frame. RunFrame runs, in this order:
//   1. measure the frame's delta on the clock (Time);
//   2. Start of behaviours enabled since the last frame;
//   3. 0..n fixed steps: the scaled delta accumulates (in double) and a step runs while the
//      accumulator holds a whole fixedDeltaTime (tolerance 1e-6 s, so that 1/30 s at 1/60 s is
//      exactly two steps). Each step: scheduler pass FixedUpdate, pending Starts, FixedUpdate
//      callbacks, physics-step hooks, scheduler pass LastFixedUpdate;
//   4. main-thread continuations posted from other threads;
//   5. scheduler pass Update, pending Starts, Update callbacks; pass LateUpdate, LateUpdate
//      callbacks; pass PostLateUpdate;
//   6. end of frame: deferred destructions, scene unloads, then end-of-frame hooks (render,
//      audio).
// Main thread only.
#include <functional>
#include <memory>

#include "engine/loop/Clock.h"

namespace engine {

class PlayerLoop {
  public:
    using Hook = std::function<void()>;

    // One frame (see above). Refused with an error when called from inside a frame.
    static void RunFrame();
    // Fixed steps run by the last frame.
    static int lastFrameFixedSteps();
    static bool isRunningFrame();

    // The clock frames are measured on; a real clock until another is installed. Installing a
    // clock restarts realtimeSinceStartup and measures the next frame from now.
    static void SetClock(std::unique_ptr<Clock> clock);
    static Clock& clock();
    // Installs a new manual clock at 0 and returns it.
    static ManualClock& UseManualClock();
    // Seconds on the clock since it was installed.
    static double RealtimeSinceStartup();

    // Hooks run after the FixedUpdate callbacks of each fixed step (physics), and at the end of
    // each frame after destructions (render, audio). They run in the order added; one added while
    // its list runs first runs next time. Returns an id for the Remove call.
    static int AddPhysicsStep(Hook hook);
    static void RemovePhysicsStep(int id);
    static int AddEndOfFrame(Hook hook);
    static void RemoveEndOfFrame(int id);

    // Delivers OnApplicationPause(paused) to the behaviours (see BehaviourRunner) when the
    // state changes.
    static void SetApplicationPause(bool paused);
    static bool isApplicationPaused();

    // Destroys every scene and object (with their callbacks) and cancels the waits left.
    static void Shutdown();
    // Shutdown, then a clean state for the next test: no builders, hooks or execution orders,
    // Time defaults, application not paused, and a new manual clock at 0 (returned).
    static ManualClock& ResetForTests();
};

}  // namespace engine
