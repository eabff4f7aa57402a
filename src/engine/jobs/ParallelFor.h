#pragma once
// Loops over an array spread on the shared thread pool and finished before the call returns, so a
// frame that runs a job over its arrays goes on only once every index is done.
#include <concepts>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
using BatchFunction = void (*)(void* body, int begin, int end);
// Runs run(body, begin, end) over [0, count) in batches of batchSize; see ParallelFor.
void RunBatches(int count, int batchSize, BatchFunction run, void* body);
}  // namespace detail

// Calls body(i) once for every i in [0, count), in batches of batchSize consecutive indices (less
// than 1 counts as 1) taken by the pool's workers and by the calling thread. Returns when every
// batch has ended. A count of one batch or less runs on the calling thread alone.
// Batches run at the same time: the body may write only what belongs to its own index.
// The first exception thrown by the body is rethrown here once every running batch has ended;
// the batches not yet begun by then are skipped.
template <class Body>
requires std::invocable<Body&, int>
void ParallelFor(int count, int batchSize, Body&& body) {
    using Stored = std::remove_reference_t<Body>;
    detail::RunBatches(
        count, batchSize,
        [](void* stored, int begin, int end) {
            Stored& run = *static_cast<Stored*>(stored);
            for (int i = begin; i < end; ++i)
                run(i);
        },
        const_cast<void*>(static_cast<const void*>(std::addressof(body))));
}

}  // namespace engine
