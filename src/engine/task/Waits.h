#pragma once
// Waits at loop points, first evaluated at the next pass of their point, never inside the call. Which form:
// the battle's pooled objects (whose returns end their waits) and crowds destroyed at once use a bound wait
// without a token, a member coroutine of the component (TaskOwner.h: ended without being resumed, about
// 0.1 us a wait); a wait that must also end with another token uses `co_await wait.OrCanceled()` (answers
// WaitResult::Canceled, about 0.15 us). A cancelled token ends a plain wait with OperationCanceledException
// (3 to 6 us each): for rare ends only. Main thread only.
//
// Fixed points (FixedUpdate, LastFixedUpdate) pass only inside a fixed step. At time scale 0 no
// fixed step runs, so every wait at a fixed point holds, unscaled ones included, until the
// scale is above 0 again; the per-frame points pass every frame, where scaled waits hold (their
// delta is 0) and unscaled ones go on. A wait that must end during a stop belongs at a per-frame
// point.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/task/Scheduler.h"

namespace engine {

enum class WaitResult : std::uint8_t { Completed, Canceled };

// The non-throwing form of a wait (see above). A throwing predicate still throws.
template <class Wait>
class OrCanceledWait {
  public:
    explicit OrCanceledWait(Wait&& wait) : wait_(std::move(wait)) {}
    bool await_ready() const noexcept { return wait_.await_ready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        wait_.await_suspend(handle);
    }
    WaitResult await_resume() {
        if (wait_.WasCanceled()) return WaitResult::Canceled;
        wait_.await_resume();
        return WaitResult::Completed;
    }

  private:
    Wait wait_;
};

// Base of the point waits: co_await support around a rule, awaited once. A wait of its own kind
// overrides Poll (the custom rule); the common waits below hand their rule to the scheduler. The
// point and the rule are kept in the node until it suspends, so the frame holds the node and
// the token only.
class PointWait : public WaitNode {
  public:
    PointWait(PlayerLoopTiming timing, CancellationToken token) : token_(std::move(token)) {
        KeepRule(timing, {});
    }
    PointWait(PointWait&&) noexcept = default;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        const PollRule rule = TakeRule();
        Suspend(handle, KeptTiming(), token_, rule);
    }
    void await_resume() const { ThrowIfCanceled(); }

  protected:
    PointWait(PlayerLoopTiming timing, CancellationToken token, const PollRule& rule)
        : token_(std::move(token)) {
        KeepRule(timing, rule);
    }

  private:
    CancellationToken token_;
};

// Gives each point wait its non-throwing form.
template <class Self>
class PointWaitOf : public PointWait {
  public:
    using PointWait::PointWait;
    OrCanceledWait<Self> OrCanceled() && {
        return OrCanceledWait<Self>(std::move(static_cast<Self&>(*this)));
    }
};

// Completes at the next pass of `timing`.
class YieldWait final : public PointWaitOf<YieldWait> {
  public:
    YieldWait(PlayerLoopTiming timing, CancellationToken token)
        : PointWaitOf(timing, std::move(token), PollRule::NextPass()) {}
};

// Completes at the n-th pass of `timing` from the next one on (0 and 1: the next pass).
class FrameWait final : public PointWaitOf<FrameWait> {
  public:
    FrameWait(int frames, PlayerLoopTiming timing, CancellationToken token)
        : PointWaitOf(timing, std::move(token), PollRule::Count(frames)) {}
};

// Completes at the first pass at which the summed deltas of the passes reach `seconds`.
class TimeWait final : public PointWaitOf<TimeWait> {
  public:
    TimeWait(float seconds, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token)
        : PointWaitOf(timing, std::move(token), PollRule::Time(ignoreTimeScale, seconds)) {}
};

// Completes at the first pass at which the predicate returns `expected`. A throwing predicate
// ends the wait with its exception.
class PredicateWait final : public PointWaitOf<PredicateWait> {
  public:
    PredicateWait(std::function<bool()> predicate, bool expected, PlayerLoopTiming timing,
                  CancellationToken token)
        : PointWaitOf(timing, std::move(token)), predicate_(std::move(predicate)), expected_(expected) {}
    bool Poll(const LoopPass&) override { return predicate_() == expected_; }

  private:
    std::function<bool()> predicate_;
    bool expected_;
};

// Completes, without throwing, when the token is cancelled: resumed by the scheduler's next drain
// (for an object's token: at the start of its destruction, while it is still alive), or at the
// teardown. The wait for an object's destruction (GameObject::OnDestroyAsync).
class CancellationWait final : public WaitNode {
  public:
    explicit CancellationWait(CancellationToken token) : token_(std::move(token)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        SuspendUnscheduled(handle, token_);
    }
    void await_resume() const noexcept {}

  private:
    CancellationToken token_;
};

// Each wait has a form without a token: a default token argument would be a temporary kept in the
// coroutine frame across the wait.
inline YieldWait Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return YieldWait(timing, {});
}
inline YieldWait Yield(PlayerLoopTiming timing, CancellationToken token) {
    return YieldWait(timing, std::move(token));
}
inline YieldWait Yield(CancellationToken token) {
    return YieldWait(PlayerLoopTiming::Update, std::move(token));
}
inline YieldWait NextFrame() {
    return YieldWait(PlayerLoopTiming::Update, {});
}
inline YieldWait NextFrame(CancellationToken token) {
    return YieldWait(PlayerLoopTiming::Update, std::move(token));
}

inline FrameWait DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return FrameWait(frames, timing, {});
}
inline FrameWait DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    return FrameWait(frames, timing, std::move(token));
}

// Seconds of game time (scaled) or of real time (ignoreTimeScale).
inline TimeWait Delay(float seconds, bool ignoreTimeScale = false,
                      PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return TimeWait(seconds, ignoreTimeScale, timing, {});
}
inline TimeWait Delay(float seconds, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token) {
    return TimeWait(seconds, ignoreTimeScale, timing, std::move(token));
}
inline TimeWait Delay(float seconds, CancellationToken token) {
    return TimeWait(seconds, false, PlayerLoopTiming::Update, std::move(token));
}

inline PredicateWait WaitUntil(std::function<bool()> predicate,
                               PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return PredicateWait(std::move(predicate), true, timing, {});
}
inline PredicateWait WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing,
                               CancellationToken token) {
    return PredicateWait(std::move(predicate), true, timing, std::move(token));
}
inline PredicateWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return PredicateWait(std::move(predicate), true, PlayerLoopTiming::Update, std::move(token));
}
inline PredicateWait WaitWhile(std::function<bool()> predicate,
                               PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return PredicateWait(std::move(predicate), false, timing, {});
}
inline PredicateWait WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing,
                               CancellationToken token) {
    return PredicateWait(std::move(predicate), false, timing, std::move(token));
}

inline CancellationWait WaitUntilCanceled(CancellationToken token) {
    return CancellationWait(std::move(token));
}

}  // namespace engine
