#pragma once
// The frame. RunFrame runs, in this order:
//   1. measure the frame's delta on the clock (Time);
//   2. Start of behaviours enabled since the last frame;
//   3. 0..n fixed steps: the scaled delta accumulates (in double) and a step runs while the
//      accumulator holds a whole fixedDeltaTime (tolerance 1e-6 s, so that 1/30 s at 1/60 s is
//      exactly two steps; at time scale 0 none runs). Each step: scheduler pass FixedUpdate,
//      pending Starts, FixedUpdate callbacks, physics-step hooks, scheduler pass LastFixedUpdate;
//   4. main-thread continuations posted from other threads;
//   5. scheduler pass Update, pending Starts, Update callbacks; pass LateUpdate, LateUpdate
//      callbacks; pass PostLateUpdate;
//   6. end of frame: deferred destructions, scene unloads, then end-of-frame hooks (render,
//      audio);
//   7. while the frame is inside its budget (1 / Time::targetFrameRate() of real time from its
//      start; none when unpaced), the idle waiters (IdleWait: the sockets of HTTP transfers in
//      flight) wait for outside events until the budget is spent or one comes.
// Every scheduler pass first runs the before-wait hooks of its point (a frame clock that the
// waits of the point read), then the waits. Main thread only.
#include <functional>
#include <memory>

#include "engine/loop/Clock.h"
#include "engine/task/CallbackList.h"
#include "engine/task/PlayerLoopTiming.h"

namespace engine {

class PlayerLoop {
  public:
    using Hook = std::function<void()>;

    // One frame (see above). Refused with an error when called from inside a frame.
    static void RunFrame();
    // Fixed steps run by the last frame.
    static int lastFrameFixedSteps();
    // The fixed steps run since start-up (or the last reset), and the steady-clock seconds they took.
    static long long fixedStepsRun();
    static double fixedStepsSeconds();
    static bool isRunningFrame();

    // The clock frames are measured on; a real clock until another is installed. Installing a
    // clock restarts realtimeSinceStartup and measures the next frame from now.
    static void SetClock(std::unique_ptr<Clock> clock);
    static Clock& clock();
    // Installs a new manual clock at 0 and returns it.
    static ManualClock& UseManualClock();
    // Seconds on the clock since it was installed.
    static double RealtimeSinceStartup();

    // Hooks run at the start of each pass of a loop point, before its waits are evaluated (the
    // in-game frame clock: the waits of the point read the clock of this step), after the
    // FixedUpdate callbacks of each fixed step (physics), and at the end of each frame after
    // destructions (render, audio). Each list is a CallbackList: hooks run in the order added;
    // one added while its list runs first runs next time, one removed meanwhile does not run; an
    // exception is logged and the others still run. Returns an id for the Remove call.
    static CallbackId AddBeforeWaits(PlayerLoopTiming timing, Hook hook);
    static void RemoveBeforeWaits(PlayerLoopTiming timing, CallbackId id);
    static CallbackId AddPhysicsStep(Hook hook);
    static void RemovePhysicsStep(CallbackId id);
    static CallbackId AddEndOfFrame(Hook hook);
    static void RemoveEndOfFrame(CallbackId id);

    // Delivers OnApplicationPause(paused) to the behaviours (see BehaviourRunner) when the
    // state changes. The frame after a resume is measured from the resume (the clock, and so
    // realtimeSinceStartup, still counts the time away).
    static void SetApplicationPause(bool paused);
    static bool isApplicationPaused();

    // Cancels every wait (resumed while what it may touch is alive), destroys every scene and
    // object (with their callbacks), then cancels the waits those began.
    static void Shutdown();
    // Shutdown, then a clean state for the next test: no builders, hooks or execution orders,
    // Time defaults, application not paused, and a new manual clock at 0 (returned).
    static ManualClock& ResetForTests();
};

}  // namespace engine
