#pragma once
// Runs frames until a condition holds while answers from the network or another process take
// real time: one frame, then a millisecond's sleep, for at most a minute (the limit only keeps a
// broken test from hanging).
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// False when the minute passed first.
inline bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
