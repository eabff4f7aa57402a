#pragma once
// Moving a coroutine between the main thread and the thread pool. After
// SwitchToThreadPool the coroutine runs on a worker; SwitchToMainThread brings it back at the
// loop's next main-thread pump (at once when already on the main thread). A bound coroutine
// (Task.h) whose owner ends it while it is away is ended on its way back instead of resumed.
#include <coroutine>
#include <thread>

#include "engine/task/Scheduler.h"

namespace engine {

// The thread that runs the frame loop (the first thread to ask, unless set).
void SetMainThread(std::thread::id id);
bool IsMainThread();

class ThreadPoolSwitch {
  public:
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        if (detail::PromiseBase* frame = detail::FrameOf(handle)) frame->LeaveForThreadPool();
        Post(handle);
    }
    void await_resume() const noexcept {}

  private:
    static void Post(std::coroutine_handle<> handle);
};

class MainThreadSwitch final : public WaitNode {
  public:
    bool await_ready() const noexcept { return IsMainThread(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        SuspendForMainThread(handle);
    }
    void await_resume() const noexcept {}
};

inline ThreadPoolSwitch SwitchToThreadPool() {
    return {};
}
inline MainThreadSwitch SwitchToMainThread() {
    return {};
}

}  // namespace engine
