/*
 * Keeps the main thread's id and resumes switched coroutines on the shared pool.
 */
#include "engine/task/ThreadSwitch.h"

#include <atomic>

#include "engine/jobs/ThreadPool.h"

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

void ThreadPoolSwitch::Post(std::coroutine_handle<> handle) {
    // The job holds only the handle, so the frame must stay alive until resumed.
    ThreadPool::Shared().Post([handle] { handle.resume(); });
}

}  // namespace engine
