/*
 * Sleeps until an absolute due time that moves on by one period per frame, so small delays do not
 * add up.
 */
#include "engine/loop/FramePacer.h"

#include <thread>

#include "engine/loop/Time.h"

namespace engine {

FramePacer::FramePacer() : next_(std::chrono::steady_clock::now()) {}

void FramePacer::Wait() {
    using namespace std::chrono;
    const int rate = Time::targetFrameRate();
    const auto now = steady_clock::now();
    if (rate <= 0) {
        // Keeps the schedule current, so a target set later starts from the last unpaced frame.
        next_ = now;
        return;
    }
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / rate));
    next_ += period;
    // At 50 frames per second the period is 20 ms: a due time 10 ms past is kept and not slept
    // for, one 30 ms past is reset.
    if (next_ + period < now) next_ = now;  // too far behind: new schedule
    std::this_thread::sleep_until(next_);
}

void FramePacer::Restart() {
    next_ = std::chrono::steady_clock::now();
}

}  // namespace engine
