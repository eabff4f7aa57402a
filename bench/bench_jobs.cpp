// Parallel-for costs: one pass over 10 000 moving elements, on the pool and on one thread.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/jobs/ParallelFor.h"

namespace {

struct Elements {
    explicit Elements(int count) : x(count), y(count), angle(count), speed(count, 3.0f), life(count, 600.0f) {
        for (int i = 0; i < count; ++i)
            angle[static_cast<std::size_t>(i)] = static_cast<float>(i % 360) * 0.0174532924f;
    }
    // One step of one element: age it and move it along its angle.
    void Step(int i, float dt) {
        const auto k = static_cast<std::size_t>(i);
        life[k] -= dt;
        if (life[k] < 0) life[k] = 0;
        x[k] += std::cos(angle[k]) * speed[k] / 60 * dt;
        y[k] += std::sin(angle[k]) * speed[k] / 60 * dt;
    }
    std::vector<float> x, y, angle, speed, life;
};

}  // namespace

// 10 000 elements per pass in batches of state.range(1), joined before the next pass.
void BM_ParallelForPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int batch = static_cast<int>(state.range(1));
    Elements elements(count);
    for (auto _ : state) {
        engine::ParallelFor(count, batch, [&](int i) { elements.Step(i, 1.0f); });
        benchmark::DoNotOptimize(elements.x.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParallelForPass)->Args({10000, 20})->Args({10000, 200})->Unit(benchmark::kMicrosecond);

// The same pass on the calling thread alone.
void BM_SerialPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Elements elements(count);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            elements.Step(i, 1.0f);
        benchmark::DoNotOptimize(elements.x.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SerialPass)->Arg(10000)->Unit(benchmark::kMicrosecond);
