// SingletonScenode::Instance of a manager type that has no instance, among 10 000 active objects
// with a behaviour each: ns per read, the first read of the run included.
#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class Idle : public Behaviour {};
class AbsentManager : public SingletonScenode<AbsentManager> {};

}  // namespace

void BM_InstanceWithoutAManager(benchmark::State& state) {
    PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    for (long i = 0; i < state.range(0); ++i)
        GameObject::Create("o")->AddComponent<Idle>();
    for (auto _ : state)
        benchmark::DoNotOptimize(AbsentManager::Instance());
    state.SetItemsProcessed(state.iterations());
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_InstanceWithoutAManager)->Arg(10000)->Unit(benchmark::kNanosecond);
