// The whole start sequence of quest 10003 (from the Ingame scene's objects to RunningIngame) on the
// built-in content and the build's sample master database, against the preloading alone
// (PreInitializeAsync: palette, stamps, atlases, the quest's templates) in the same run; each in
// frames of a 60 Hz manual clock and in ms of wall time. Reported: `start_frames`, `start_ms`,
// `preload_frames`, `preload_ms` and `x_of_preload` (start time / preload time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "BenchQuest.h"
#include "BenchTiming.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "engine/templates/SceneTemplate.h"
#include "ingame/quest/IngameManager.h"
#include "multiplayer/slot/SampleDeck.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kQuest = 10003;
constexpr int kMaxFrames = 3000;

class PreloadOnly final : public IngameManagerBase {};

struct Measure {
    int frames = 0;
    double ms = 0.0;
};

// Frames and wall time of the bench's loop until done (or kMaxFrames).
Measure Until(benchquest::QuestBench& bench, const std::function<bool()>& done) {
    Measure measure;
    const auto start = BenchClock::now();
    while (!done() && measure.frames < kMaxFrames) {
        bench.Frame();
        ++measure.frames;
    }
    measure.ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
    return measure;
}

void BM_QuestStartAgainstPreload(benchmark::State& state) {
    benchquest::InstallQuestBenchServers("bench_quest_start");
    Measure start;
    Measure preload;
    for (auto _ : state) {
        {
            benchquest::QuestBench bench(kQuest, 7);
            auto* manager = GameObject::Create("Preload")->AddComponent<PreloadOnly>();
            manager->startQuestId = kQuest;
            manager->decks = SampleDeck();
            Task<void> task = manager->PreInitializeAsync();
            preload = Until(bench, [&] { return task.IsCompleted(); });
            if (!task.IsCompleted()) state.SkipWithError("the preloading did not end");
        }
        {
            benchquest::QuestBench bench(kQuest, 7);
            const auto scene =
                AssetSystem::LoadBuiltIn<SceneTemplate>("Assets/ProjectAssets/Scenes/Ingame.ostrel");
            const auto startTime = BenchClock::now();
            scene->Instantiate(bench.registry);
            start = Until(bench, [] {
                const IngameManager* manager = IngameManager::Instance();
                return manager && (manager->IsRunning() || manager->IsStartFailed());
            });
            start.ms = std::chrono::duration<double, std::milli>(BenchClock::now() - startTime).count();
            if (!IngameManager::Instance() || !IngameManager::Instance()->IsRunning())
                state.SkipWithError("the quest did not start");
        }
    }
    state.counters["start_frames"] = start.frames;
    state.counters["start_ms"] = start.ms;
    state.counters["preload_frames"] = preload.frames;
    state.counters["preload_ms"] = preload.ms;
    state.counters["x_of_preload"] = start.ms / preload.ms;
    benchquest::UninstallQuestBenchServers();
}
BENCHMARK(BM_QuestStartAgainstPreload)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
