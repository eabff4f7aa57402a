// The solo road of a Release korvo --headless against korvo-server with the build's content, as
// `make run-solo` walks it: the player of content/demo/home-solo.walk.json's seed (a fresh one and
// a fresh data folder every iteration) plays content/demo/home-solo.txt from the title through the
// home, the stage list and the deck selection to quest 10003's clear and back home. Beside it in
// the same iteration, `--dev-quest 10003` starts the same quest without the out-game. The log
// lines are read as they arrive, on a steady clock:
//   decisionToGaming_s  "[DeckSelectPopup] Deck 1 decided" (the decision tap) to the first Gaming
//                       frame ("[InGameQuestFlow] Wave 1 started")
//   closeToHome_s       "[InGameQuestFlow] Result closed" to the next "[OutGameManager] Home settled"
//   devStartToGaming_s  "[DevQuestStart] Quest 10003" to its first Gaming frame
//   roadOverDev_s       decisionToGaming_s - devStartToGaming_s (the goal: at most 0.5 s)
// The clients are stopped once their last line is in. The iteration time is the two spans of the
// road.
#include <benchmark/benchmark.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BenchRoadServer.h"
#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kDecided = "[DeckSelectPopup] Deck 1 decided";
constexpr const char* kGaming = "[InGameQuestFlow] Wave 1 started";
constexpr const char* kResultClosed = "[InGameQuestFlow] Result closed";
constexpr const char* kHomeSettled = "[OutGameManager] Home settled";
constexpr const char* kDevStart = "[DevQuestStart] Quest 10003";

std::string RandomToken() {
    std::random_device device;
    std::string token;
    for (int i = 0; i < 4; ++i)
        token += std::to_string(device());
    return token;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The server with its admin token and the walk's seed, made once for every benchmark of the program.
struct Road {
    std::string adminToken = RandomToken();
    benchroads::RoadServer server{"korvo-bench-solo-road", {"KORVO_BACKEND_ADMIN_TOKEN=" + adminToken}};
    nlohmann::json seed;

    Road() {
        std::ifstream walk(KORVO_SOLO_ROAD_WALK);
        seed = nlohmann::json::parse(walk, nullptr, false).value("seed", nlohmann::json());
        if (!seed.is_object())
            benchroads::RoadServer::Fail(std::string("no seed in ") + KORVO_SOLO_ROAD_WALK);
    }

    // A data folder of a freshly seeded player of the walk's seed (its device named after the
    // folder); none when the seed failed.
    std::optional<fs::path> SeededFolder() {
        const fs::path data = server.FreshFolder("bench-solo-road");
        const std::string device = data.filename().string();
        nlohmann::json player = seed;
        player["deviceId"] = device;
        httplib::Client admin("127.0.0.1", server.BackendPort());
        const httplib::Result answer =
            admin.Post("/admin/seed", {{"X-Admin-Token", adminToken}}, player.dump(), "application/json");
        if (!answer || answer->status != 200) {
            std::fprintf(stderr, "the seed failed: %s\n", answer ? answer->body.c_str() : "no answer");
            return std::nullopt;
        }
        testsupport::ChildProcess store(KORVO_BINARY,
                                        {"--data-dir", data.string(), "--dev-device-id", device});
        if (store.Wait() != 0) return std::nullopt;
        return data;
    }

    struct Spans {
        double decisionToGaming = 0;
        double closeToHome = 0;
        double devStartToGaming = 0;
    };

    // One road and one developer start; false when a line did not come.
    bool Run(Spans& spans) {
        const std::optional<fs::path> data = SeededFolder();
        if (!data) return false;
        testsupport::ChildProcess korvo(
            KORVO_BINARY,
            server.ClientArguments(*data, {"--frames", "14000", "--input", KORVO_SOLO_ROAD_INPUT}));
        const auto at = [&](const char* line, std::size_t from = 0) -> std::optional<Clock::time_point> {
            if (korvo.ReadErrorUntil(line, from).find(line, from) == std::string::npos) return std::nullopt;
            return Clock::now();
        };
        const std::optional<Clock::time_point> decided = at(kDecided);
        const std::optional<Clock::time_point> gaming = decided ? at(kGaming) : std::nullopt;
        const std::optional<Clock::time_point> closed = gaming ? at(kResultClosed) : std::nullopt;
        const std::size_t closedAt = korvo.Error().find(kResultClosed);
        const std::optional<Clock::time_point> home = closed ? at(kHomeSettled, closedAt) : std::nullopt;
        korvo.Signal(SIGTERM);
        korvo.Wait();
        if (!home) {
            std::fprintf(stderr, "the road did not come back home:\n%s\n", korvo.Error().c_str());
            return false;
        }

        const fs::path devData = server.FreshFolder("dev");
        testsupport::ChildProcess dev(KORVO_BINARY, {"--headless", "--data-dir", devData.string(), "--frames",
                                                     "3000", "--dev-quest", "10003"});
        const std::optional<Clock::time_point> devStart =
            dev.ReadErrorUntil(kDevStart).find(kDevStart) != std::string::npos
                ? std::optional<Clock::time_point>(Clock::now())
                : std::nullopt;
        const std::optional<Clock::time_point> devGaming =
            devStart && dev.ReadErrorUntil(kGaming).find(kGaming) != std::string::npos
                ? std::optional<Clock::time_point>(Clock::now())
                : std::nullopt;
        dev.Signal(SIGTERM);
        dev.Wait();
        if (!devGaming) {
            std::fprintf(stderr, "the developer start did not reach its battle:\n%s\n", dev.Error().c_str());
            return false;
        }
        spans = {Seconds(*decided, *gaming), Seconds(*closed, *home), Seconds(*devStart, *devGaming)};
        return true;
    }
};

benchmark::Counter Average(double sum) {
    return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}

void BM_SoloRoad(benchmark::State& state) {
    static Road road;
    Road::Spans sums;
    for (auto _ : state) {
        Road::Spans spans;
        if (!road.Run(spans)) {
            state.SkipWithError("the road did not come back home");
            return;
        }
        state.SetIterationTime(spans.decisionToGaming + spans.closeToHome);
        sums.decisionToGaming += spans.decisionToGaming;
        sums.closeToHome += spans.closeToHome;
        sums.devStartToGaming += spans.devStartToGaming;
    }
    state.counters["decisionToGaming_s"] = Average(sums.decisionToGaming);
    state.counters["closeToHome_s"] = Average(sums.closeToHome);
    state.counters["devStartToGaming_s"] = Average(sums.devStartToGaming);
    state.counters["roadOverDev_s"] = Average(sums.decisionToGaming - sums.devStartToGaming);
}

}  // namespace

BENCHMARK(BM_SoloRoad)->Iterations(2)->UseManualTime()->Unit(benchmark::kSecond);
