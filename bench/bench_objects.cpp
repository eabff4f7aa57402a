// Costs of the object layer on the real frame loop: a frame of many behaviours (beside a plain
// virtual loop), destroying many
// children of one parent, re-activating one object among many behaviours, switching one sprite
// object off and on among many active ones, and returning an object to a pool of many idle ones.
// The last two time a small case and a large one in the same run and report their ratio
// (`x_small`, 1 when the cost does not grow with the count).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
  public:
    explicit Counter(long* updates) : updates_(updates) {}

  protected:
    void Update() override { ++*updates_; }

  private:
    long* updates_;
};

using benchtiming::BenchClock;
using benchtiming::NanosecondsPerItem;

ManualClock* FreshWorld() {
    ManualClock* clock = &PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    return clock;
}

void Frame(ManualClock* clock) {
    clock->Advance(1.0 / 60);
    PlayerLoop::RunFrame();
}

// Root objects with one counting behaviour each, started. `between`, when given, is called after
// each object is made.
std::vector<GameObject*> MakeCounters(ManualClock* clock, long count, long* updates,
                                      const std::function<void()>& between = {}) {
    std::vector<GameObject*> objects;
    objects.reserve(count);
    for (long i = 0; i < count; ++i) {
        objects.push_back(GameObject::Create("o"));
        objects.back()->AddComponent<Counter>(updates);
        if (between) between();
    }
    Frame(clock);
    return objects;
}

}  // namespace

namespace {

// The baseline of a frame of behaviours: a plain virtual Update over as many heap objects.
class PlainUpdatable {
  public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

class PlainCounter final : public PlainUpdatable {
  public:
    explicit PlainCounter(long* updates) : updates_(updates) {}
    void Update() override { ++*updates_; }

  private:
    long* updates_;
};

BenchClock::duration PlainLoop(const std::vector<std::unique_ptr<PlainUpdatable>>& objects) {
    const BenchClock::time_point start = BenchClock::now();
    for (const auto& object : objects)
        object->Update();
    return BenchClock::now() - start;
}

}  // namespace

// One whole frame (one fixed step) of objects with an Update each, beside plain loops over as
// many heap objects in the same iteration: `x_plain` is the frame's time over that of plain
// objects allocated each after its game object (the same spread over the heap), `x_dense` over
// that of plain objects allocated back to back.
void BM_FrameOfObjectsWithAnUpdateEach(benchmark::State& state) {
    ManualClock* clock = FreshWorld();
    long updates = 0;
    std::vector<std::unique_ptr<PlainUpdatable>> plain, dense;
    MakeCounters(clock, state.range(0), &updates,
                 [&] { plain.push_back(std::make_unique<PlainCounter>(&updates)); });
    for (long i = 0; i < state.range(0); ++i)
        dense.push_back(std::make_unique<PlainCounter>(&updates));
    BenchClock::duration frameTime{}, plainTime{}, denseTime{};
    for (auto _ : state) {
        const BenchClock::time_point start = BenchClock::now();
        Frame(clock);
        frameTime += BenchClock::now() - start;
        plainTime += PlainLoop(plain);
        denseTime += PlainLoop(dense);
    }
    benchmark::DoNotOptimize(updates);
    const double items = static_cast<double>(state.iterations() * state.range(0));
    const double frame = NanosecondsPerItem(frameTime, items);
    state.counters["ns_frame"] = frame;
    state.counters["ns_plain"] = NanosecondsPerItem(plainTime, items);
    state.counters["ns_dense"] = NanosecondsPerItem(denseTime, items);
    state.counters["x_plain"] = frame / NanosecondsPerItem(plainTime, items);
    state.counters["x_dense"] = frame / NanosecondsPerItem(denseTime, items);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_FrameOfObjectsWithAnUpdateEach)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Started children of one parent, each destroyed by its own Destroy call, carried out at one flush.
void BM_DestroyChildrenOfOneParentOneByOne(benchmark::State& state) {
    ManualClock* clock = FreshWorld();
    long updates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* parent = GameObject::Create("parent");
        std::vector<GameObject*> children;
        children.reserve(state.range(0));
        for (long i = 0; i < state.range(0); ++i) {
            children.push_back(GameObject::Create("child", parent->transform()));
            children.back()->AddComponent<Counter>(&updates);
        }
        Frame(clock);
        state.ResumeTiming();
        for (GameObject* child : children)
            Destroy(child);
        DestroyQueue::Flush();
        state.PauseTiming();
        Destroy(parent);
        DestroyQueue::Flush();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_DestroyChildrenOfOneParentOneByOne)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A frame after one object of 10 000 was switched off and on again.
void BM_FrameAfterReactivatingOneObject(benchmark::State& state) {
    ManualClock* clock = FreshWorld();
    long updates = 0;
    std::vector<GameObject*> objects = MakeCounters(clock, state.range(0), &updates);
    GameObject* toggled = objects[objects.size() / 2];
    for (auto _ : state) {
        toggled->SetActive(false);
        toggled->SetActive(true);
        Frame(clock);
    }
    benchmark::DoNotOptimize(updates);
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_FrameAfterReactivatingOneObject)->Arg(10000)->Unit(benchmark::kMillisecond);

namespace {

// Active root objects with a sprite renderer each, started.
void AddSpriteObjects(ManualClock* clock, long count, std::vector<GameObject*>& objects) {
    for (long i = 0; i < count; ++i) {
        objects.push_back(GameObject::Create("sprite"));
        objects.back()->AddComponent<SpriteRenderer>();
    }
    Frame(clock);
}

// `rounds` times: one of the objects off and on again.
BenchClock::duration ToggleRounds(GameObject* toggled, long rounds) {
    const BenchClock::time_point start = BenchClock::now();
    for (long i = 0; i < rounds; ++i) {
        toggled->SetActive(false);
        toggled->SetActive(true);
    }
    return BenchClock::now() - start;
}

}  // namespace

// One sprite object switched off and on among 10 000 active ones; first among 10 (the baseline).
void BM_ToggleAmongActive(benchmark::State& state) {
    constexpr long kSmall = 10;
    constexpr long kRounds = 16;
    constexpr long kBaselineIterations = 10000;
    ManualClock* clock = FreshWorld();
    std::vector<GameObject*> objects;
    AddSpriteObjects(clock, kSmall, objects);
    GameObject* toggled = objects[kSmall / 2];
    BenchClock::duration smallTime{};
    for (long i = 0; i < kBaselineIterations; ++i)
        smallTime += ToggleRounds(toggled, kRounds);
    const double small = NanosecondsPerItem(smallTime, kBaselineIterations * kRounds);
    AddSpriteObjects(clock, state.range(0) - kSmall, objects);
    BenchClock::duration largeTime{};
    for (auto _ : state)
        largeTime += ToggleRounds(toggled, kRounds);
    const double large = NanosecondsPerItem(largeTime, static_cast<double>(state.iterations() * kRounds));
    state.counters["ns_small"] = small;
    state.counters["ns_large"] = large;
    state.counters["x_small"] = large / small;
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_ToggleAmongActive)->Arg(10000);

namespace {

// A pool of engine objects with `idle` of them parked.
struct ParkedPool {
    explicit ParkedPool(long idle)
        : pool([] { return GameObject::Create("pooled"); }, {}, {}, {}, true, static_cast<int>(idle),
               static_cast<int>(idle) + 1) {
        std::vector<GameObject*> out;
        for (long i = 0; i < idle; ++i)
            out.push_back(pool.Get());
        for (GameObject* object : out)
            pool.Release(object);
    }
    // `rounds` times: one object lent and returned.
    BenchClock::duration Rounds(long rounds) {
        const BenchClock::time_point start = BenchClock::now();
        for (long i = 0; i < rounds; ++i)
            pool.Release(pool.Get());
        return BenchClock::now() - start;
    }
    ObjectPool<GameObject> pool;
};

}  // namespace

// An object lent and returned (collection check on) to a pool of 1 024 idle objects, against one
// of 64 in the same iteration.
void BM_PoolRelease(benchmark::State& state) {
    constexpr long kSmall = 64;
    constexpr long kRounds = 64;
    FreshWorld();
    {
        ParkedPool small(kSmall);
        ParkedPool large(state.range(0));
        BenchClock::duration smallTime{}, largeTime{};
        for (auto _ : state) {
            smallTime += small.Rounds(kRounds);
            largeTime += large.Rounds(kRounds);
        }
        const double rounds = static_cast<double>(state.iterations() * kRounds);
        state.counters["ns_small"] = NanosecondsPerItem(smallTime, rounds);
        state.counters["ns_large"] = NanosecondsPerItem(largeTime, rounds);
        state.counters["x_small"] =
            NanosecondsPerItem(largeTime, rounds) / NanosecondsPerItem(smallTime, rounds);
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_PoolRelease)->Arg(1024);
