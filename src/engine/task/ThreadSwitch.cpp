#include "engine/task/ThreadSwitch.h"

#include <atomic>

#include "engine/jobs/ThreadPool.h"
#include "engine/task/Scheduler.h"

namespace engine {
namespace {
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};
}

void SetMainThread(std::thread::id id) {
    g_mainThread.store(id);
}
bool IsMainThread() {
    return std::this_thread::get_id() == g_mainThread.load();
}

void ThreadPoolSwitch::await_suspend(std::coroutine_handle<> handle) const {
    ThreadPool::Shared().Post([handle] { handle.resume(); });
}

void MainThreadSwitch::await_suspend(std::coroutine_handle<> handle) const {
    Scheduler::Main().PostToMainThread(handle);
}

}  // namespace engine
