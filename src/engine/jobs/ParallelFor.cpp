#include "engine/jobs/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>

#include "engine/jobs/ThreadPool.h"

namespace engine::detail {
namespace {

// One loop's batches, shared by the caller and the workers that help it. A worker that starts
// after the last batch was taken finds nothing to do and never touches the body.
struct Batches : std::enable_shared_from_this<Batches> {
    int count = 0;
    int batchSize = 1;
    int total = 0;
    BatchFunction run = nullptr;
    void* body = nullptr;
    // Apart, so that taking a batch does not pull in the line that others write when they end.
    alignas(64) std::atomic<int> next{0};
    alignas(64) std::atomic<int> ended{0};  // run or skipped
    alignas(64) std::atomic<bool> failed{false};
    std::atomic<int> helpersToWake{0};
    std::mutex errorMutex;
    std::exception_ptr error;

    // Takes batches until none is left, then counts the ones it ended in one step.
    void Work() {
        int mine = 0;
        for (;; ++mine) {
            const int batch = next.fetch_add(1, std::memory_order_relaxed);
            if (batch >= total) break;
            if (failed.load(std::memory_order_acquire)) continue;
            const int begin = batch * batchSize;
            try {
                run(body, begin, begin + std::min(batchSize, count - begin));
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
                failed.store(true, std::memory_order_release);
            }
        }
        if (mine > 0 && ended.fetch_add(mine, std::memory_order_acq_rel) + mine == total) ended.notify_all();
    }

    // A worker's part: wake up to two more workers while batches are left, then take batches.
    // Waking a sleeping thread costs the waker several microseconds, so the wake-ups spread
    // over the workers instead of piling up on the caller.
    void Help() {
        for (int i = 0; i < 2; ++i) {
            if (next.load(std::memory_order_relaxed) >= total) break;
            if (helpersToWake.fetch_sub(1, std::memory_order_relaxed) <= 0) break;
            ThreadPool::Shared().Post([self = shared_from_this()] { self->Help(); });
        }
        Work();
    }

    void WaitForAll() {
        for (int seen = ended.load(std::memory_order_acquire); seen != total;
             seen = ended.load(std::memory_order_acquire))
            ended.wait(seen, std::memory_order_acquire);
    }
};

}  // namespace

void RunBatches(int count, int batchSize, BatchFunction run, void* body) {
    if (count <= 0) return;
    batchSize = std::max(batchSize, 1);
    const auto total = static_cast<int>((static_cast<std::int64_t>(count) + batchSize - 1) / batchSize);
    if (total == 1) {
        run(body, 0, count);
        return;
    }
    auto batches = std::make_shared<Batches>();
    batches->count = count;
    batches->batchSize = batchSize;
    batches->total = total;
    batches->run = run;
    batches->body = body;
    ThreadPool& pool = ThreadPool::Shared();
    const auto helpers = std::min<std::size_t>(pool.ThreadCount(), static_cast<std::size_t>(total - 1));
    batches->helpersToWake.store(static_cast<int>(helpers) - 1, std::memory_order_relaxed);
    if (helpers > 0) pool.Post([batches] { batches->Help(); });
    batches->Work();
    batches->WaitForAll();
    if (batches->error) std::rethrow_exception(batches->error);
}

}  // namespace engine::detail
