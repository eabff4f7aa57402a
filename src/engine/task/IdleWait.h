#pragma once
// The rest of a frame's budget, spent waiting on outside events (the sockets of HTTP transfers)
// instead of spinning through empty frames. The frame loop calls Until at the end of a frame with
// the frame's deadline; each waiter blocks at most until the deadline and returns earlier when it
// has work for the next frame, and then the waiters after it only look (deadline now). A frame is
// never held past its deadline. Main thread only.
#include <chrono>
#include <functional>

#include "engine/task/CallbackList.h"

namespace engine {

class IdleWait {
  public:
    using Clock = std::chrono::steady_clock;
    using Waiter = std::function<void(Clock::time_point deadline)>;

    // Waiters run in the order added; the id removes one again (also from inside a waiter).
    static CallbackId Add(Waiter waiter);
    static void Remove(CallbackId id);
    static bool HasWaiters();
    // Runs the waiters (see above); returns at once when there are none or the deadline passed.
    static void Until(Clock::time_point deadline);
};

}  // namespace engine
