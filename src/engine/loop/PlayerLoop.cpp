/*
 * Drives one frame at a time: it measures time on a replaceable clock, turns the scaled delta into
 * fixed steps, runs the scheduler passes and behaviour callbacks in a set order, then destroys,
 * unloads and idles. The static methods share one LoopState, created on first use. RunFrame writes
 * Time first, because the passes and callbacks after it read their deltas from there. Hooks may be
 * added or removed between frames or from callbacks, but RunFrame itself refuses to nest.
 */
#include "engine/loop/PlayerLoop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/BehaviourRunner.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/ExecutionOrder.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/CallbackList.h"
#include "engine/task/IdleWait.h"
#include "engine/task/Scheduler.h"

namespace engine {
namespace {

// A fixed step runs when the accumulator is within this of a whole step.
constexpr double kFixedStepTolerance = 1e-6;

struct LoopState {
    // Created on first use by EnsureClock unless SetClock installed one; read it through
    // EnsureClock, which also sets the two times below.
    std::unique_ptr<Clock> clock;
    double clockOrigin = 0.0;
    double lastFrameAt = 0.0;
    // Scaled seconds not yet consumed by fixed steps; the remainder carries over to the next
    // frame.
    double accumulator = 0.0;
    int lastFrameFixedSteps = 0;
    long long fixedStepsRun = 0;
    // Real time spent inside fixed steps, not the simulated time they cover.
    double fixedStepsSeconds = 0.0;
    bool runningFrame = false;
    bool applicationPaused = false;
    // One list for each loop point, indexed by the timing's integer value.
    std::array<CallbackList<>, kPlayerLoopTimingCount> beforeWaits;
    CallbackList<> physicsSteps;
    CallbackList<> endOfFrame;
};

// The state is allocated once and not deleted, so it stays usable while other static objects are
// being destroyed at exit.
LoopState& Loop() {
    static LoopState& state = *new LoopState;
    return state;
}

Clock& EnsureClock() {
    LoopState& state = Loop();
    if (!state.clock) {
        state.clock = std::make_unique<RealClock>();
        // Origin and last frame start together, so the first frame measures only the time since
        // this call, not the clock's absolute reading.
        state.clockOrigin = state.lastFrameAt = state.clock->Now();
    }
    return *state.clock;
}

// The hooks of the point, then its waits.
void Pass(PlayerLoopTiming timing, float deltaTime, float unscaledDeltaTime) {
    Loop().beforeWaits[static_cast<int>(timing)].Invoke();
    LoopPass pass;
    pass.timing = timing;
    pass.deltaTime = deltaTime;
    pass.unscaledDeltaTime = unscaledDeltaTime;
    pass.frameCount = Time::frameCount();
    Scheduler::Main().RunPass(pass);
}

}  // namespace

void PlayerLoop::RunFrame() {
    LoopState& state = Loop();
    if (state.runningFrame) {
        Debug::LogError("[Loop] RunFrame refused: a frame is already running (called from a callback?).");
        return;
    }
    state.runningFrame = true;
    // The destructor clears the flag on each way out, an exception included; otherwise later
    // frames would be refused.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{state.runningFrame};
    Scheduler& scheduler = Scheduler::Main();
    // Real time, whatever clock is installed, and taken before any work so that the work counts
    // against the budget: at 60 frames per second, 10 ms of work leaves about 6.7 ms to idle.
    const IdleWait::Clock::time_point began = IdleWait::Clock::now();

    // 1. Time.
    const double now = EnsureClock().Now();
    // A clock that reads earlier than the last frame gives a delta of 0, not a negative one.
    const double measured = std::max(0.0, now - state.lastFrameAt);
    state.lastFrameAt = now;
    Time::BeginFrame(measured);

    // 2. Starts.
    BehaviourRunner::RunPendingStarts();

    // 3. Fixed steps.
    state.accumulator += static_cast<double>(Time::deltaTime());
    int steps = 0;
    while (true) {
        // Read again for each step because a callback of the previous step may have changed it.
        const double step = Time::fixedDeltaTime();
        // With 1/60 s steps, a 1/30 s frame runs two, and a 1/100 s frame runs none and leaves
        // 0.01 s for the next frame.
        if (state.accumulator < step - kFixedStepTolerance) break;
        state.accumulator -= step;
        ++steps;
        const IdleWait::Clock::time_point stepBegan = IdleWait::Clock::now();
        // From here to EndFixedStep, Time::deltaTime() and Time::time() give the fixed values to
        // the hooks, waits and callbacks below.
        Time::BeginFixedStep();
        Pass(PlayerLoopTiming::FixedUpdate, Time::fixedDeltaTime(), Time::fixedUnscaledDeltaTime());
        BehaviourRunner::RunPendingStarts();
        BehaviourRunner::RunFixedUpdate();
        state.physicsSteps.Invoke();
        Pass(PlayerLoopTiming::LastFixedUpdate, Time::fixedDeltaTime(), Time::fixedUnscaledDeltaTime());
        Time::EndFixedStep();
        ++state.fixedStepsRun;
        state.fixedStepsSeconds += std::chrono::duration<double>(IdleWait::Clock::now() - stepBegan).count();
    }
    // The tolerance lets the last step start slightly short, leaving up to a microsecond below
    // zero; that debt is dropped.
    state.accumulator = std::max(0.0, state.accumulator);
    // Stored after the loop, so code inside a fixed step still reads the previous frame's count.
    state.lastFrameFixedSteps = steps;

    // 4. Continuations from other threads.
    scheduler.PumpMainThreadQueue();

    // 5. Frame callbacks.
    const float delta = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    Pass(PlayerLoopTiming::Update, delta, unscaled);
    // Picks up behaviours that the pass above made ready, so that their Start comes before their
    // first Update.
    BehaviourRunner::RunPendingStarts();
    BehaviourRunner::RunUpdate();
    Pass(PlayerLoopTiming::LateUpdate, delta, unscaled);
    BehaviourRunner::RunLateUpdate();
    Pass(PlayerLoopTiming::PostLateUpdate, delta, unscaled);

    // 6. End of frame.
    DestroyQueue::Flush();
    SceneManager::ProcessPendingUnloads();
    // The second flush takes what the unloads queued, so it is gone before the end-of-frame hooks
    // run.
    DestroyQueue::Flush();
    state.endOfFrame.Invoke();

    // 7. The rest of the frame's budget on outside events.
    if (IdleWait::HasWaiters() && Time::targetFrameRate() > 0)
        IdleWait::Until(began + std::chrono::duration_cast<IdleWait::Clock::duration>(
                                    std::chrono::duration<double>(1.0 / Time::targetFrameRate())));
}

int PlayerLoop::lastFrameFixedSteps() {
    return Loop().lastFrameFixedSteps;
}

long long PlayerLoop::fixedStepsRun() {
    return Loop().fixedStepsRun;
}

double PlayerLoop::fixedStepsSeconds() {
    return Loop().fixedStepsSeconds;
}

bool PlayerLoop::isRunningFrame() {
    return Loop().runningFrame;
}

// Null installs a real clock. The accumulator is kept, so a partial fixed step survives the change
// of clock.
void PlayerLoop::SetClock(std::unique_ptr<Clock> clock) {
    LoopState& state = Loop();
    if (!clock) clock = std::make_unique<RealClock>();
    state.clock = std::move(clock);
    state.clockOrigin = state.lastFrameAt = state.clock->Now();
}

Clock& PlayerLoop::clock() {
    return EnsureClock();
}

ManualClock& PlayerLoop::UseManualClock() {
    auto clock = std::make_unique<ManualClock>();
    // The reference is taken before ownership moves to the loop, and is valid until another clock
    // is installed.
    ManualClock& manual = *clock;
    SetClock(std::move(clock));
    return manual;
}

double PlayerLoop::RealtimeSinceStartup() {
    // Must come before clockOrigin is read, since creating the clock sets that origin.
    Clock& clock = EnsureClock();
    return clock.Now() - Loop().clockOrigin;
}

CallbackId PlayerLoop::AddBeforeWaits(PlayerLoopTiming timing, Hook hook) {
    return Loop().beforeWaits[static_cast<int>(timing)].Add(std::move(hook));
}

// Needs the same timing as the Add call, since the id is looked up in that point's list alone.
void PlayerLoop::RemoveBeforeWaits(PlayerLoopTiming timing, CallbackId id) {
    Loop().beforeWaits[static_cast<int>(timing)].Remove(id);
}

CallbackId PlayerLoop::AddPhysicsStep(Hook hook) {
    return Loop().physicsSteps.Add(std::move(hook));
}

void PlayerLoop::RemovePhysicsStep(CallbackId id) {
    Loop().physicsSteps.Remove(id);
}

CallbackId PlayerLoop::AddEndOfFrame(Hook hook) {
    return Loop().endOfFrame.Add(std::move(hook));
}

void PlayerLoop::RemoveEndOfFrame(CallbackId id) {
    Loop().endOfFrame.Remove(id);
}

void PlayerLoop::SetApplicationPause(bool paused) {
    LoopState& state = Loop();
    if (state.applicationPaused == paused) return;
    // Set before the callbacks go out, so they read the new state and a repeated call from one of
    // them returns at once.
    state.applicationPaused = paused;
    // The time away is no frame's time: the next frame is measured from the resume.
    if (!paused) state.lastFrameAt = EnsureClock().Now();
    BehaviourRunner::SendApplicationPause(paused);
}

bool PlayerLoop::isApplicationPaused() {
    return Loop().applicationPaused;
}

void PlayerLoop::Shutdown() {
    // Waiting coroutines end while everything they may touch is still alive; then the objects go
    // with their callbacks, and the waits those began end too.
    Scheduler::Main().CancelAllPending();
    SceneManager::DestroyAllScenes();
    DestroyQueue::Flush();
    Scheduler::Main().CancelAllPending();
}

// Hooks are cleared only after Shutdown has run the objects' destruction callbacks. The manual
// clock comes last and restarts both the origin and the last frame time, which is why neither is
// reset here.
ManualClock& PlayerLoop::ResetForTests() {
    Shutdown();
    SceneManager::ResetForTests();
    ExecutionOrder::Clear();
    LoopState& state = Loop();
    for (CallbackList<>& hooks : state.beforeWaits)
        hooks.Clear();
    state.physicsSteps.Clear();
    state.endOfFrame.Clear();
    state.accumulator = 0.0;
    state.lastFrameFixedSteps = 0;
    state.fixedStepsRun = 0;
    state.fixedStepsSeconds = 0.0;
    state.applicationPaused = false;
    Time::ResetDefaults();
    return UseManualClock();
}

}  // namespace engine
