// Quest 90001 (two timed areas, enemies off) from RunningIngame to the flow's IsFinished on the
// built-in content and the build's sample master database, in frames of a 60 Hz manual clock and
// ms of wall time, beside as many frames of the same scene and quest from RunningIngame with the
// flow removed before it starts (its object destroyed as the scene comes up: no state machine, no
// task of its own, nothing it would show or load; the scene stays in its first area). Reported,
// per run: `flow_frames`, `flow_ms`, `bare_ms` and `overhead_ratio` (flow ms / bare ms: 1 when the
// flow costs nothing beyond the frames it runs in).
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchQuest.h"
#include "BenchTiming.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "engine/templates/SceneTemplate.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kQuest = 90001;
constexpr int kMaxFrames = 6000;

// The in-game scene of the quest on the bench, its flow destroyed first when `withFlow` is false,
// run up to RunningIngame; null when it did not get there.
IngameManager* StartQuest(benchquest::QuestBench& bench, bool withFlow) {
    AssetSystem::LoadBuiltIn<SceneTemplate>("Assets/ProjectAssets/Scenes/Ingame.ostrel")
        ->Instantiate(bench.registry);
    if (!withFlow) {
        const IngameManager* manager = IngameManager::Instance();
        InGameQuestFlow* flow = manager ? manager->QuestFlow() : nullptr;
        if (!flow) return nullptr;
        Destroy(flow->gameObject());
    }
    const auto running = [] {
        const IngameManager* manager = IngameManager::Instance();
        return manager && (manager->IsRunning() || manager->IsStartFailed());
    };
    for (int i = 0; i < kMaxFrames && !running(); ++i)
        bench.Frame();
    IngameManager* manager = IngameManager::Instance();
    return manager && manager->IsRunning() ? manager : nullptr;
}

void BM_QuestFlowAgainstBareFrames(benchmark::State& state) {
    benchquest::InstallQuestBenchServers("bench_quest_flow");
    int flowFrames = 0;
    BenchClock::duration flowTime{}, bareTime{};
    for (auto _ : state) {
        {
            benchquest::QuestBench bench(kQuest, 3);
            IngameManager* manager = StartQuest(bench, true);
            InGameQuestFlow* flow = manager ? manager->QuestFlow() : nullptr;
            if (!flow) {
                state.SkipWithError("the quest did not start");
                break;
            }
            flowFrames = 0;
            const auto start = BenchClock::now();
            while (!flow->IsFinished() && flowFrames < kMaxFrames) {
                bench.Frame();
                ++flowFrames;
                // The player's close, as soon as the panel takes it.
                if (GameResultPanel* panel = flow->ResultPanel(); panel && panel->IsEnableAndroidBackKey())
                    panel->OnClickFinishButton();
            }
            flowTime += BenchClock::now() - start;
            if (!flow->IsFinished()) {
                state.SkipWithError("the quest did not finish");
                break;
            }
        }
        benchquest::QuestBench bench(kQuest, 3);
        IngameManager* manager = StartQuest(bench, false);
        if (!manager || manager->QuestFlow()) {
            state.SkipWithError("the quest without its flow did not start, or kept a flow");
            break;
        }
        const auto start = BenchClock::now();
        for (int i = 0; i < flowFrames; ++i)
            bench.Frame();
        bareTime += BenchClock::now() - start;
    }
    const double runs = static_cast<double>(state.iterations());
    const double flowMs = std::chrono::duration<double, std::milli>(flowTime).count() / runs;
    const double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / runs;
    state.counters["flow_frames"] = flowFrames;
    state.counters["flow_ms"] = flowMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["overhead_ratio"] = bareMs > 0.0 ? flowMs / bareMs : 0.0;
    benchquest::UninstallQuestBenchServers();
}
BENCHMARK(BM_QuestFlowAgainstBareFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
