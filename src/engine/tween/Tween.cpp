/*
 * Drives a value over time by calling a function with eased progress once per frame. The Tween
 * handle and a coroutine share one state: the handle changes settings or ends the tween, and the
 * coroutine steps it until it is no longer running. Whichever way it ends, the status is set
 * first, then Finish runs the callback and releases the waiters exactly once. Kills that arrive
 * through cancellation only mark the state and leave that finishing to the coroutine.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Waits.h"

namespace engine {

namespace {
// Summed frame times reach a duration within this much (1/60 s frames reach 0.2 s in 12).
constexpr double kEndTolerance = 1e-6;
}  // namespace

// Held by shared pointer in the handle and in the running coroutine, so a tween goes on when its
// handle is dropped.
struct Tween::State {
    enum class Status { Running, Completed, Killed };

    std::function<void(float)> apply;  // eased progress -> value
    double duration = 0;
    double elapsed = 0;
    double delayLeft = 0;
    int loops = 1;  // < 0: endless
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    // Leaves Running once and does not return. It can be Killed while finished is still false,
    // between a kill request and the callbacks.
    Status status = Status::Running;
    bool finished = false;  // callbacks run, waiters released
    bool linked = false;
    ObjectRef<GameObject> link;
    std::unique_ptr<CancellationRegistration> linkRegistration;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    CancellationTokenSource stop;
    CompletionSource<void> done;

    // Safe inside Cancel(): marks the tween killed and lets the runner finish it from the
    // scheduler.
    void RequestKill() {
        if (status != Status::Running) return;
        status = Status::Killed;
        stop.Cancel();
    }

    // The flag is set before the callbacks, so a callback that ends the tween again cannot run
    // them twice. Dropping the link first means a later destruction of the target no longer
    // reaches this tween. Waiters are released last, after the callback has run.
    void Finish() {
        if (finished) return;
        finished = true;
        linkRegistration.reset();
        if (status == Status::Completed) {
            if (onComplete) onComplete();
        } else if (onKill) {
            onKill();
        }
        done.TrySetResult();
    }

    void End(bool complete) {
        if (status != Status::Running) return;
        if (complete) {
            // Set before the value is applied, so a Kill from inside the apply function finds the
            // tween ended and returns.
            status = Status::Completed;
            ApplyProgress(1.0);
        } else {
            status = Status::Killed;
        }
        // Wakes the coroutine from its frame wait; its own call to Finish then has nothing left to
        // do.
        stop.Cancel();
        Finish();
    }

    // Counting from 0, the odd loops of a Yoyo run back. This reads completedLoops, so a loop's
    // last value must be applied before the counter goes up.
    bool Backwards() const { return loopType == LoopType::Yoyo && completedLoops % 2 == 1; }
    // With loops = 3 this is true once two are completed. 0 is treated as 1, and a negative count
    // has no last loop.
    bool LastLoop() const { return loops >= 0 && completedLoops + 1 >= std::max(loops, 1); }

    void ApplyProgress(double progress) {
        if (!apply) return;
        // Progress is reversed before easing, so the way back retraces the same values instead of
        // easing afresh from the far end.
        apply(Easing::Evaluate(ease, static_cast<float>(Backwards() ? 1.0 - progress : progress)));
    }

    // One frame: wait out the delay, advance, apply, start the next loop or end when the last
    // loop's duration is reached.
    void Step() {
        if (linked && !link) {
            End(false);
            return;
        }
        double advance = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (delayLeft > 0) {
            delayLeft -= advance;
            if (delayLeft > 0) return;
            // The part of the frame beyond the delay goes to the tween: 0.05 s left and a 0.1 s
            // frame leave 0.05 s of advance.
            advance = -delayLeft;
            delayLeft = 0;
        }
        elapsed += advance;
        // A duration of 0 or less counts as reached at once, which also keeps the division below
        // from running with it.
        const bool reached = duration <= 0 || elapsed + kEndTolerance >= duration;
        if (reached && !LastLoop()) {
            ApplyProgress(1.0);
            ++completedLoops;
            // Carries the surplus over: 0.6 s into a 0.5 s loop starts the next at 0.1 s. The max
            // is for the tolerance, which can end a loop slightly early and make the difference
            // negative. At most one loop ends per frame, however long the frame was.
            elapsed = duration <= 0 ? 0 : std::max(0.0, elapsed - duration);
            return;
        }
        ApplyProgress(reached ? 1.0 : std::clamp(elapsed / duration, 0.0, 1.0));
        // The apply function may have killed the tween, in which case it is already finished.
        if (reached && status == Status::Running) {
            ++completedLoops;
            status = Status::Completed;
            stop.Cancel();
            Finish();
        }
    }
};

namespace {

Task<void> Run(std::shared_ptr<Tween::State> state) {
    try {
        while (state->status == Tween::State::Status::Running) {
            co_await NextFrame(state->stop.Token());
            // The status can change during the wait, and an ended tween must not apply another
            // value.
            if (state->status != Tween::State::Status::Running) break;
            state->Step();
        }
    } catch (const OperationCanceledException&) {
    }
    // Killed through a token, a destroyed link or the loop's shutdown: its callbacks and waiters
    // still need their end.
    if (state->status == Tween::State::Status::Running) state->status = Tween::State::Status::Killed;
    // Does nothing if a step or Kill has finished the tween; after a kill request this is where
    // onKill runs.
    state->Finish();
}

Task<void> AwaitState(std::shared_ptr<Tween::State> state, CancellationToken token) {
    // Tests finished and not the status, so a wait begun after a kill request still lasts until
    // the callbacks have run.
    if (!state || state->finished) co_return;
    std::weak_ptr<Tween::State> weak = state;
    // Cancelling the token kills the tween itself as well as the wait. The registration lives as
    // long as this coroutine, so a cancellation after the wait is over leaves the tween alone.
    CancellationRegistration registration(token, [weak] {
        if (auto s = weak.lock()) s->RequestKill();
    });
    co_await state->done.Wait(token);
}

}  // namespace

Tween Tween::Start(std::function<void(float)> apply, float duration) {
    auto state = std::make_shared<State>();
    state->apply = std::move(apply);
    state->duration = duration;
    // Shows the start value immediately, before any delay. The ease is not consulted, as it is set
    // later by chained calls; the curves give 0 at 0 anyway.
    if (state->apply) state->apply(0);
    Run(state).Forget();
    return Tween(std::move(state));
}

Tween Tween::To(std::function<void(float)> setter, float from, float to, float duration) {
    // t may leave 0 to 1 with a Back or Elastic ease, and the value follows: from 0 to 10, OutBack
    // halfway gives about 10.9.
    return Start([setter = std::move(setter), from, to](float t) { setter(from + (to - from) * t); },
                 duration);
}

Tween Tween::To(std::function<void(Vector3)> setter, Vector3 from, Vector3 to, float duration) {
    return Start(
        [setter = std::move(setter), from, to](float t) {
            setter(Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                           from.z + (to.z - from.z) * t));
        },
        duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        state_->loops = loops;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (state_) state_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetLink(GameObject* target) {
    if (!state_ || state_->status != State::Status::Running) return *this;
    state_->linked = true;
    state_->link = target;
    // A null target counts as one already gone, so the tween is killed instead of running
    // unlinked.
    if (!target) {
        state_->RequestKill();
        return *this;
    }
    // The state owns the registration, so a shared pointer in its callback would form a cycle and
    // keep the state alive.
    std::weak_ptr<State> weak = state_;
    state_->linkRegistration =
        std::make_unique<CancellationRegistration>(target->GetCancellationTokenOnDestroy(), [weak] {
            if (auto s = weak.lock()) s->RequestKill();
        });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (state_) state_->onKill = std::move(callback);
    return *this;
}

// Works at once: the callback has run by the time this returns. With complete set, the current
// loop's end value is applied first, which for a Yoyo on its way back is the start value. An ended
// tween is left as it is.
void Tween::Kill(bool complete) {
    if (state_) state_->End(complete);
}

bool Tween::IsActive() const {
    return state_ && state_->status == State::Status::Running;
}

bool Tween::IsComplete() const {
    return state_ && state_->status == State::Status::Completed;
}

// Time within the current loop; the delay and earlier loops are not included.
float Tween::Elapsed() const {
    return state_ ? static_cast<float>(state_->elapsed) : 0.0f;
}

int Tween::CompletedLoops() const {
    return state_ ? state_->completedLoops : 0;
}

float Tween::Duration() const {
    return state_ ? static_cast<float>(state_->duration) : 0.0f;
}

// An empty handle gives a task that ends without waiting.
Task<void> Tween::ToTask(CancellationToken token) const {
    return AwaitState(state_, std::move(token));
}

}  // namespace engine
