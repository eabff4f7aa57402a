#pragma once
#include <cstdint>

namespace engine {

// Points of the frame at which awaiting coroutines are resumed, in frame order:
// per fixed step FixedUpdate (before FixedUpdate callbacks) and LastFixedUpdate (after the
// physics step); then Update (before Update callbacks), LateUpdate (before LateUpdate
// callbacks) and PostLateUpdate (after them, before the end-of-frame destruction).
enum class PlayerLoopTiming : std::uint8_t {
    FixedUpdate,
    LastFixedUpdate,
    Update,
    LateUpdate,
    PostLateUpdate
};

inline constexpr int kPlayerLoopTimingCount = 5;

// What one pass of a loop point tells the waits it evaluates.
struct LoopPass {
    PlayerLoopTiming timing = PlayerLoopTiming::Update;
    float deltaTime = 0;          // scaled seconds of this frame (of this fixed step at fixed points)
    float unscaledDeltaTime = 0;  // real seconds of this frame (of this fixed step at fixed points)
    long frameCount = 0;
};

}  // namespace engine
