#pragma once
// Moving a coroutine between the main thread and the thread pool. After
// SwitchToThreadPool the coroutine runs on a worker; SwitchToMainThread brings it back at the
// loop's next main-thread pump (at once when already on the main thread).
#include <coroutine>
#include <thread>

namespace engine {

// The thread that runs the frame loop (the first thread to ask, unless set).
void SetMainThread(std::thread::id id);
bool IsMainThread();

struct ThreadPoolSwitch {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

struct MainThreadSwitch {
    bool await_ready() const noexcept { return IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

inline ThreadPoolSwitch SwitchToThreadPool() {
    return {};
}
inline MainThreadSwitch SwitchToMainThread() {
    return {};
}

}  // namespace engine
