#pragma once
// Waits at loop points. Every wait is first evaluated at the next pass of its point, never
// inside the call; a cancelled token ends it with OperationCanceledException, resumed by the
// scheduler. Main thread only.
#include <functional>
#include <utility>

#include "engine/task/Scheduler.h"

namespace engine {

// Base of the point waits: co_await support around a Poll rule.
class PointWait : public WaitNode {
  public:
    PointWait(PlayerLoopTiming timing, CancellationToken token) : timing_(timing), token_(std::move(token)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { Suspend(handle, timing_, token_); }
    void await_resume() const { ThrowIfCanceled(); }

  private:
    PlayerLoopTiming timing_;
    CancellationToken token_;
};

// Completes at the next pass of `timing`.
class YieldWait final : public PointWait {
  public:
    using PointWait::PointWait;
    bool Poll(const LoopPass&) override { return true; }
};

// Completes at the n-th pass of `timing` from the next one on (0 and 1: the next pass).
class FrameWait final : public PointWait {
  public:
    FrameWait(int frames, PlayerLoopTiming timing, CancellationToken token)
        : PointWait(timing, std::move(token)), frames_(frames) {}
    bool Poll(const LoopPass&) override { return ++passes_ >= frames_; }

  private:
    int frames_;
    int passes_ = 0;
};

// Completes at the first pass at which the summed deltas of the passes reach `seconds`.
class TimeWait final : public PointWait {
  public:
    TimeWait(float seconds, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token)
        : PointWait(timing, std::move(token)), seconds_(seconds), ignoreTimeScale_(ignoreTimeScale) {}
    bool Poll(const LoopPass& pass) override {
        elapsed_ += ignoreTimeScale_ ? pass.unscaledDeltaTime : pass.deltaTime;
        return elapsed_ >= seconds_;
    }

  private:
    float seconds_;
    bool ignoreTimeScale_;
    float elapsed_ = 0;
};

// Completes at the first pass at which the predicate returns `expected`. A throwing predicate
// ends the wait with its exception.
class PredicateWait final : public PointWait {
  public:
    PredicateWait(std::function<bool()> predicate, bool expected, PlayerLoopTiming timing,
                  CancellationToken token)
        : PointWait(timing, std::move(token)), predicate_(std::move(predicate)), expected_(expected) {}
    bool Poll(const LoopPass&) override { return predicate_() == expected_; }

  private:
    std::function<bool()> predicate_;
    bool expected_;
};

inline YieldWait Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return YieldWait(timing, std::move(token));
}
inline YieldWait Yield(CancellationToken token) {
    return YieldWait(PlayerLoopTiming::Update, std::move(token));
}
inline YieldWait NextFrame(CancellationToken token = {}) {
    return YieldWait(PlayerLoopTiming::Update, std::move(token));
}

inline FrameWait DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                            CancellationToken token = {}) {
    return FrameWait(frames, timing, std::move(token));
}

// Seconds of game time (scaled) or of real time (ignoreTimeScale).
inline TimeWait Delay(float seconds, bool ignoreTimeScale = false,
                      PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return TimeWait(seconds, ignoreTimeScale, timing, std::move(token));
}
inline TimeWait Delay(float seconds, CancellationToken token) {
    return TimeWait(seconds, false, PlayerLoopTiming::Update, std::move(token));
}

inline PredicateWait WaitUntil(std::function<bool()> predicate,
                               PlayerLoopTiming timing = PlayerLoopTiming::Update,
                               CancellationToken token = {}) {
    return PredicateWait(std::move(predicate), true, timing, std::move(token));
}
inline PredicateWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return PredicateWait(std::move(predicate), true, PlayerLoopTiming::Update, std::move(token));
}
inline PredicateWait WaitWhile(std::function<bool()> predicate,
                               PlayerLoopTiming timing = PlayerLoopTiming::Update,
                               CancellationToken token = {}) {
    return PredicateWait(std::move(predicate), false, timing, std::move(token));
}

}  // namespace engine
