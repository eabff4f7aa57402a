// Costs of the object layer on the real frame loop: a frame of many behaviours, destroying many
// children of one parent, and re-activating one object among many behaviours.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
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

// Root objects with one counting behaviour each, started.
std::vector<GameObject*> MakeCounters(ManualClock* clock, long count, long* updates) {
    std::vector<GameObject*> objects;
    objects.reserve(count);
    for (long i = 0; i < count; ++i) {
        objects.push_back(GameObject::Create("o"));
        objects.back()->AddComponent<Counter>(updates);
    }
    Frame(clock);
    return objects;
}

}  // namespace

// One whole frame (one fixed step) of 10 000 objects with an Update each.
void BM_FrameOfObjectsWithAnUpdateEach(benchmark::State& state) {
    ManualClock* clock = FreshWorld();
    long updates = 0;
    MakeCounters(clock, state.range(0), &updates);
    for (auto _ : state)
        Frame(clock);
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_FrameOfObjectsWithAnUpdateEach)->Arg(10000)->Unit(benchmark::kMillisecond);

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
