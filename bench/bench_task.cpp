// Scheduler costs: one pass resuming many waiting coroutines (beside plain coroutines), one Yield round trip,
// and the end of many waits when their owner is destroyed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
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

// A component whose coroutines wait far longer than the benchmark runs.
class Waiter : public Behaviour {
  public:
    // The wait observes the component's token: its destruction ends the wait by an exception.
    void StartTokenWaits(long count) {
        for (long i = 0; i < count; ++i)
            WaitWithToken(GetCancellationTokenOnDestroy()).Forget();
    }

    // The same wait in its non-throwing form: it answers cancelled.
    void StartNonThrowingTokenWaits(long count) {
        for (long i = 0; i < count; ++i)
            WaitWithTokenOrCanceled(GetCancellationTokenOnDestroy()).Forget();
    }
    // Member coroutines without a token: bound to the component, ended with it.
    void StartBoundWaits(long count) {
        for (long i = 0; i < count; ++i)
            WaitBound().Forget();
    }

  private:
    static Task<void> WaitWithToken(CancellationToken token) {
        co_await DelayFrame(1 << 30, PlayerLoopTiming::Update, token);
    }
    static Task<void> WaitWithTokenOrCanceled(CancellationToken token) {
        const WaitResult result = co_await DelayFrame(1 << 30, PlayerLoopTiming::Update, token).OrCanceled();
        benchmark::DoNotOptimize(result);
    }
    Task<void> WaitBound() { co_await DelayFrame(1 << 30, PlayerLoopTiming::Update); }
};

// One scene to hold the objects; a manual clock.
void FreshWorld() {
    PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
}

// The baseline of a pass: plain C++ coroutines, suspended into a vector and resumed from it.
class RawTask {
  public:
    struct promise_type {
        RawTask get_return_object() {
            return RawTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    explicit RawTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    RawTask(RawTask&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    RawTask& operator=(RawTask&&) = delete;
    ~RawTask() {
        if (handle_) handle_.destroy();
    }

  private:
    std::coroutine_handle<promise_type> handle_;
};

struct RawSuspend {
    std::vector<std::coroutine_handle<>>* waiting;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { waiting->push_back(handle); }
    void await_resume() const noexcept {}
};

RawTask RawWaitOnce(std::vector<std::coroutine_handle<>>& waiting, long& resumed) {
    co_await RawSuspend{&waiting};
    ++resumed;
}

using benchtiming::BenchClock;
using benchtiming::Nanoseconds;

}  // namespace

// 100 000 coroutines waiting at the update point, all resumed by one pass; beside them in the
// same iteration as many plain coroutines resumed from a vector (`x_raw`: the pass's time over
// theirs).
void BM_ResumeWaitingCoroutinesInOneFrame(benchmark::State& state) {
    const long count = state.range(0);
    long frame = 0;
    BenchClock::duration passTime{}, rawTime{};
    for (auto _ : state) {
        state.PauseTiming();
        long resumed = 0;
        std::vector<Task<void>> tasks;
        tasks.reserve(count);
        for (long i = 0; i < count; ++i)
            tasks.push_back(WaitOnce(resumed));
        std::vector<std::coroutine_handle<>> waiting;
        waiting.reserve(count);
        std::vector<RawTask> raw;
        raw.reserve(count);
        for (long i = 0; i < count; ++i)
            raw.push_back(RawWaitOnce(waiting, resumed));
        state.ResumeTiming();
        const BenchClock::time_point start = BenchClock::now();
        RunUpdatePass(++frame);
        const BenchClock::time_point passEnd = BenchClock::now();
        for (std::coroutine_handle<> handle : waiting)
            handle.resume();
        rawTime += BenchClock::now() - passEnd;
        passTime += passEnd - start;
        benchmark::DoNotOptimize(resumed);
        state.PauseTiming();
        tasks.clear();
        raw.clear();
        state.ResumeTiming();
    }
    const double items = static_cast<double>(state.iterations() * count);
    state.counters["ns_pass"] = Nanoseconds(passTime) / items;
    state.counters["ns_raw"] = Nanoseconds(rawTime) / items;
    state.counters["x_raw"] = Nanoseconds(passTime) / Nanoseconds(rawTime);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingCoroutinesInOneFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

// 100 000 fire-and-forget waits of one component, ended by destroying it (timed: the destruction):
// waits on its token through OperationCanceledException, the same in their non-throwing form, and
// waits without a token bound to the component.
void DestroyOwnerOfWaits(benchmark::State& state, void (Waiter::*start)(long)) {
    const long count = state.range(0);
    FreshWorld();
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* object = GameObject::Create("owner");
        (object->AddComponent<Waiter>()->*start)(count);
        state.ResumeTiming();
        Destroy(object);
        DestroyQueue::Flush();
    }
    state.SetItemsProcessed(state.iterations() * count);
    PlayerLoop::ResetForTests();
}
void BM_DestroyOwnerOfWaitsOnItsToken(benchmark::State& state) {
    DestroyOwnerOfWaits(state, &Waiter::StartTokenWaits);
}
void BM_DestroyOwnerOfNonThrowingWaitsOnItsToken(benchmark::State& state) {
    DestroyOwnerOfWaits(state, &Waiter::StartNonThrowingTokenWaits);
}
void BM_DestroyOwnerOfBoundWaits(benchmark::State& state) {
    DestroyOwnerOfWaits(state, &Waiter::StartBoundWaits);
}
BENCHMARK(BM_DestroyOwnerOfWaitsOnItsToken)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyOwnerOfNonThrowingWaitsOnItsToken)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyOwnerOfBoundWaits)->Arg(100000)->Unit(benchmark::kMillisecond);
