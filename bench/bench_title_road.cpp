// The start-up road of a Release korvo --headless against korvo-server with the build's content
// (master data and assets buckets, the back end in a fresh folder), driven by the committed
// script content/demo/title-road.txt. The log lines are read as they arrive, on a steady clock:
//   startToTappableTitle  process start to "[Title] A tap starts the game" (the buttons take taps)
//   tapToOutgame          "[Title] Start" (the tap, before its 0.8 s voice) to "[Home] ..."
//   loginToCore           "[Title] Logged in" to "[Title] The core is initialised" (the device services
//                         started): the loading overlay's opening (its 40-frame fade-out) and the core
//                         initialisation; ReturningPlayer only, as a new player's terms and movie lie between
// NewPlayer runs on an empty data folder, a new one for every iteration of every repetition:
// login, terms (the script's tap), the opening movie (9 s), core initialisation and the scene
// change. ReturningPlayer runs again on a folder of its repetition's own after one untimed road
// there: login, core initialisation and the scene change only. The client is stopped once the
// out-game line is in.
#include <benchmark/benchmark.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BenchRoadServer.h"
#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kTappable = "[Title] A tap starts the game";
constexpr const char* kStart = "[Title] Start";
constexpr const char* kLoggedIn = "[Title] Logged in";
constexpr const char* kCoreInitialised = "[Title] The core is initialised";
constexpr const char* kOutgame = "[Home] The home screen shows the user ";

// The server and the folders, made once for every benchmark of the program.
struct Road {
    benchroads::RoadServer server{"korvo-bench-title-road", {}};

    struct Spans {
        double startToTappable = 0;
        double tapToOutgame = 0;
        double loginToCore = 0;
        double total = 0;
    };

    // One road on the data folder; false when a line did not come.
    bool Run(const fs::path& data, Spans& spans) {
        const std::vector<std::string> arguments =
            server.ClientArguments(data, {"--frames", "3000", "--input", KORVO_TITLE_ROAD_INPUT});
        const Clock::time_point begin = Clock::now();
        testsupport::ChildProcess korvo(KORVO_BINARY, arguments);
        const auto at = [&](const char* line) -> std::optional<Clock::time_point> {
            if (korvo.ReadErrorUntil(line).find(line) == std::string::npos) return std::nullopt;
            return Clock::now();
        };
        const std::optional<Clock::time_point> tappable = at(kTappable);
        const std::optional<Clock::time_point> start = tappable ? at(kStart) : std::nullopt;
        const std::optional<Clock::time_point> loggedIn = start ? at(kLoggedIn) : std::nullopt;
        const std::optional<Clock::time_point> core = loggedIn ? at(kCoreInitialised) : std::nullopt;
        const std::optional<Clock::time_point> outgame = core ? at(kOutgame) : std::nullopt;
        korvo.Signal(SIGTERM);
        korvo.Wait();
        if (!outgame) {
            std::fprintf(stderr, "the road did not reach the out-game scene:\n%s\n", korvo.Error().c_str());
            return false;
        }
        const auto seconds = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double>(to - from).count();
        };
        spans = {seconds(begin, *tappable), seconds(*start, *outgame), seconds(*loggedIn, *core),
                 seconds(begin, *outgame)};
        return true;
    }

    fs::path FreshFolder(const std::string& use) { return server.FreshFolder(use); }
};

Road& TheRoad() {
    static Road road;
    return road;
}

benchmark::Counter Average(double sum) {
    return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}

// One road per iteration on the data folder folderOf() gives, with the counters of every road; the
// sums of the spans.
Road::Spans TimeRoads(benchmark::State& state, Road& road, const std::function<fs::path()>& folderOf) {
    Road::Spans sums;
    for (auto _ : state) {
        Road::Spans spans;
        if (!road.Run(folderOf(), spans)) {
            state.SkipWithError("the road did not reach the out-game scene");
            return sums;
        }
        state.SetIterationTime(spans.total);
        sums.startToTappable += spans.startToTappable;
        sums.tapToOutgame += spans.tapToOutgame;
        sums.loginToCore += spans.loginToCore;
    }
    state.counters["startToTappableTitle_s"] = Average(sums.startToTappable);
    state.counters["tapToOutgame_s"] = Average(sums.tapToOutgame);
    return sums;
}

void BM_TitleRoadNewPlayer(benchmark::State& state) {
    Road& road = TheRoad();
    TimeRoads(state, road, [&road] { return road.FreshFolder("new"); });
}

void BM_TitleRoadReturningPlayer(benchmark::State& state) {
    Road& road = TheRoad();
    // The player's first road, untimed, on a folder of this repetition's own.
    const fs::path data = road.FreshFolder("returning");
    Road::Spans first;
    if (!road.Run(data, first)) {
        state.SkipWithError("the first road did not reach the out-game scene");
        return;
    }
    const Road::Spans sums = TimeRoads(state, road, [&data] { return data; });
    if (!state.error_occurred()) state.counters["loginToCore_s"] = Average(sums.loginToCore);
}

}  // namespace

BENCHMARK(BM_TitleRoadNewPlayer)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_TitleRoadReturningPlayer)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
