// Scheduler costs: one pass resuming many waiting coroutines, and one Yield round trip.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;

namespace {

void RunUpdatePass(long frame) {
    LoopPass pass;
    pass.timing = PlayerLoopTiming::Update;
    pass.deltaTime = pass.unscaledDeltaTime = 1.0f / 60;
    pass.frameCount = frame;
    Scheduler::Main().RunPass(pass);
}

Task<void> WaitOnce(long& resumed) {
    co_await Yield();
    ++resumed;
}

Task<void> YieldForever(long& resumed) {
    for (;;) {
        co_await Yield();
        ++resumed;
    }
}

}  // namespace

// 100 000 coroutines waiting at the update point, all resumed by one pass.
void BM_ResumeWaitingCoroutinesInOneFrame(benchmark::State& state) {
    const long count = state.range(0);
    long frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        long resumed = 0;
        std::vector<Task<void>> tasks;
        tasks.reserve(count);
        for (long i = 0; i < count; ++i)
            tasks.push_back(WaitOnce(resumed));
        state.ResumeTiming();
        RunUpdatePass(++frame);
        benchmark::DoNotOptimize(resumed);
        state.PauseTiming();
        tasks.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingCoroutinesInOneFrame)->Arg(100000)->Unit(benchmark::kMillisecond);

// One coroutine: register a Yield, run the pass, resume, register again.
void BM_YieldRoundTrip(benchmark::State& state) {
    long resumed = 0;
    long frame = 0;
    Task<void> task = YieldForever(resumed);
    for (auto _ : state)
        RunUpdatePass(++frame);
    benchmark::DoNotOptimize(resumed);
    Scheduler::Main().CancelAllPending();
}
BENCHMARK(BM_YieldRoundTrip);
