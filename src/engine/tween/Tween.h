#pragma once
// A tween: a value driven from a start to an end over a duration, once per frame at the Update
// point (scaled time by default; SetUpdate(true) uses real time). A new tween first advances at
// the next frame's Update pass. Tweens run on their own; a Tween is a shared handle (copies
// control the same tween), and dropping every handle does not stop it.
//
// A delay holds the start value for that long before the first loop. Loops: a tween of n loops
// (-1: endless) plays its duration n times, each loop from the start again (Restart) or back and
// forth (Yoyo: every second loop from the end to the start).
//
// Ending: it completes when the duration of its last loop is reached (the end value applied, OnComplete run);
// it is killed by Kill(), by the destruction of the object it is linked to (SetLink; the shortcuts link their
// target), or by the cancellation of a token passed to ToTask. Kill(true) and Complete() apply the end value
// (of the current loop: the start value in a Yoyo's way back) and run OnComplete first. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

class Tween {
  public:
    enum class LoopType : std::uint8_t { Restart, Yoyo };

    // No tween: every operation does nothing, IsActive() is false, ToTask completes at once.
    Tween() = default;

    // Drives setter(from + (to - from) * ease(p)) from progress 0 to 1 over `duration` seconds.
    // The setter is called with `from` at once. duration <= 0 completes at the first update.
    static Tween To(std::function<void(float)> setter, float from, float to, float duration);
    static Tween To(std::function<void(Vector3)> setter, Vector3 from, Vector3 to, float duration);

    Tween& SetEase(Ease ease);
    // Seconds before the first loop; set before the first update.
    Tween& SetDelay(float seconds);
    // loops < 0: endless; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: unscaled (real) time.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Kills the tween when `target` is destroyed (and, before any step, when it is gone).
    Tween& SetLink(GameObject* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween. complete: the end value is applied and OnComplete runs first.
    void Kill(bool complete = false);
    // Kill(true).
    void Complete() { Kill(true); }

    // Running: neither completed nor killed.
    bool IsActive() const;
    bool IsComplete() const;
    // Seconds advanced in the current loop (the delay not counted).
    float Elapsed() const;
    // Loops played to their end so far.
    int CompletedLoops() const;
    float Duration() const;

    // Completes when the tween ends in any way. A cancelled token kills the tween (not completing
    // it) and ends the wait with OperationCanceledException.
    Task<void> ToTask(CancellationToken token = {}) const;

    struct State;

  private:
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static Tween Start(std::function<void(float)> apply, float duration);
    std::shared_ptr<State> state_;
};

}  // namespace engine
