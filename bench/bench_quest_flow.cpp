// Quest 90001 (two timed areas, enemies off) from RunningIngame to the flow's IsFinished on the
// built-in content and the build's sample master database, in frames of a 60 Hz manual clock and
// ms of wall time, against the frames of the same run spent in the flow's timed waits: the
// openings (alignment, party presentation, captions, warp-in second, fade-in), the timed waves, the
// area clear's timed phases and its fade-out, the clear panel, the result panel's entry (it is
// closed as soon as it takes input) and the last fade-out. Reported: `flow_frames`, `flow_ms`,
// `wait_frames` and `overhead_ratio` (flow frames / wait frames: 1 when the flow adds no frame of
// its own between its waits).
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchQuest.h"
#include "BenchTiming.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "engine/templates/SceneTemplate.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/InGameQuestFlowStates.h"
#include "ingame/quest/IngameManager.h"
#include "outgame/ui/fades/FadePanel.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using Id = InGameQuestFlow::StateEventId;
using Phase = InGameQuestFlow::AreaClearState::Phase;
constexpr int kQuest = 90001;
constexpr int kMaxFrames = 6000;

// This frame is one of the flow's timed waits.
bool InTimedWait(const InGameQuestFlow& flow) {
    const FadePanel* fade = FadePanel::Instance();
    if (fade && !fade->IsStable()) return true;
    switch (flow.CurrentState()) {
        case Id::Opening:
        case Id::Gaming:
            return true;
        case Id::AreaClear: {
            const auto phase = static_cast<Phase>(flow.AreaClearPhase());
            return phase == Phase::WaitNotice || phase == Phase::WaitZoomUpDoor ||
                   phase == Phase::WaitDoorOpen;
        }
        case Id::QuestClear:
        case Id::GameOver: {
            const GameResultPanel* panel = flow.ResultPanel();
            return flow.ClearPanel() || (panel && !panel->IsEnableAndroidBackKey());
        }
        case Id::None:
            break;
    }
    return false;
}

void BM_QuestFlowAgainstItsWaits(benchmark::State& state) {
    benchquest::InstallQuestBenchServers("bench_quest_flow");
    int flowFrames = 0, waitFrames = 0;
    double flowMs = 0.0;
    for (auto _ : state) {
        benchquest::QuestBench bench(kQuest, 3);
        const auto frame = [&bench] { bench.Frame(); };
        AssetSystem::LoadBuiltIn<SceneTemplate>("Assets/ProjectAssets/Scenes/Ingame.ostrel")
            ->Instantiate(bench.registry);
        const auto running = [] {
            const IngameManager* manager = IngameManager::Instance();
            return manager && (manager->IsRunning() || manager->IsStartFailed());
        };
        for (int i = 0; i < kMaxFrames && !running(); ++i)
            frame();
        IngameManager* manager = IngameManager::Instance();
        InGameQuestFlow* flow = manager && manager->IsRunning() ? manager->QuestFlow() : nullptr;
        if (!flow) {
            state.SkipWithError("the quest did not start");
            break;
        }
        flowFrames = waitFrames = 0;
        const auto start = BenchClock::now();
        while (!flow->IsFinished() && flowFrames < kMaxFrames) {
            frame();
            ++flowFrames;
            if (InTimedWait(*flow)) ++waitFrames;
            // The player's close, as soon as the panel takes it.
            if (GameResultPanel* panel = flow->ResultPanel(); panel && panel->IsEnableAndroidBackKey())
                panel->OnClickFinishButton();
        }
        flowMs = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
        if (!flow->IsFinished()) state.SkipWithError("the quest did not finish");
    }
    state.counters["flow_frames"] = flowFrames;
    state.counters["flow_ms"] = flowMs;
    state.counters["wait_frames"] = waitFrames;
    state.counters["overhead_ratio"] = waitFrames > 0 ? static_cast<double>(flowFrames) / waitFrames : 0.0;
    benchquest::UninstallQuestBenchServers();
}
BENCHMARK(BM_QuestFlowAgainstItsWaits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
