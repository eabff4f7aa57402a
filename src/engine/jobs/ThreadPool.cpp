/*
 * Runs posted jobs on a fixed set of threads that share one queue under a mutex. Posting adds a
 * job and wakes a worker; each worker loops, taking the oldest job and calling it outside the
 * lock.
 */
#include "engine/jobs/ThreadPool.h"

#include <algorithm>

namespace engine {

ThreadPool::ThreadPool(std::size_t threads) {
    threads = std::max<std::size_t>(threads, 1);
    workers_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        workers_.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_)
        worker.join();
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(std::max(2u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

void ThreadPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
    }
    wake_.notify_one();
}

void ThreadPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping alone does not end a worker: jobs still queued run first, so the destructor
            // waits for them.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        --unfinished_;
    }
}

}  // namespace engine
