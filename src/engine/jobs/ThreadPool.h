#pragma once
// A small fixed pool of worker threads that run posted jobs in order of posting.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
  public:
    explicit ThreadPool(std::size_t threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The process-wide pool (hardware threads - 1, at least 1).
    static ThreadPool& Shared();

    void Post(std::function<void()> job);
    std::size_t ThreadCount() const { return workers_.size(); }
    // Jobs posted and not yet finished (queued or running).
    std::size_t Unfinished() const { return unfinished_.load(); }

  private:
    void Run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    std::atomic<std::size_t> unfinished_{0};
};

}  // namespace engine
