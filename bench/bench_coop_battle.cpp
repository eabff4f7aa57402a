// Quest 10003 (seed 20240601) on the host of a co-op battle of four headless clients
// (scripts/coop-battle.sh --clients 4: korvo-server, the room service on loopback, three guests
// whose players, hits and deaths the host takes in), beside the same quest solo with three partners
// (the developer battle of content/demo/battle-partners-solo.json: four players in both, the
// partners driven by this device's AI), one after the other in each iteration. Read from each
// run's "[DevBattle] Fixed steps: N, X ms a step" and the host's "[DevBattle] Room traffic:
// busiest second R bytes received, S bytes sent; largest message L bytes":
//   solo_step_ms, coop_step_ms   the mean wall time of a fixed step (the battle's whole step:
//                                players, enemies, physics, and in co-op the peers' records)
//   coop_over_solo               coop_step_ms / solo_step_ms; the goal is 1.15 at most
//   busiest_bytes_per_s          R + S, the host's busiest second of room messages both ways
//   busiest_over_message_limit   that over the service's 64 KiB message limit
//   largest_message_bytes        L
// Every client of the co-op run paces its frames at 60 a second on this one machine: the steps
// are measured under the load of the other three clients and the servers.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed = "20240601";
constexpr double kMessageLimit = 64.0 * 1024.0;

struct RunCosts {
    double stepMs = 0;
    double received = 0;
    double sent = 0;
    double largest = 0;
};

// The number after `label` in the first place text holds it.
std::optional<double> NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::stod(text.substr(at + label.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RunCosts> ReadCosts(const std::string& log, bool traffic) {
    RunCosts costs;
    const std::size_t line = log.find("[DevBattle] Fixed steps: ");
    long long steps = 0;
    if (line == std::string::npos ||
        std::sscanf(log.c_str() + line, "[DevBattle] Fixed steps: %lld, %lf ms a step", &steps,
                    &costs.stepMs) != 2)
        return std::nullopt;
    if (!traffic) return costs;
    const std::optional<double> received = NumberAfter(log, "Room traffic: busiest second ");
    const std::optional<double> sent = NumberAfter(log, " bytes received, ");
    const std::optional<double> largest = NumberAfter(log, "; largest message ");
    if (!received || !sent || !largest) return std::nullopt;
    costs.received = *received;
    costs.sent = *sent;
    costs.largest = *largest;
    return costs;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void BM_CoopHostStepBesideSolo(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("korvo-bench-coop-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string demo = std::string(KORVO_SOURCE_DIR) + "/content/demo/";
    RunCosts solo, coop;
    int runs = 0;
    for (auto _ : state) {
        testsupport::ChildProcess soloRun(
            KORVO_BINARY, {"--headless", "--data-dir", (folder / "solo").string(), "--dev-battle",
                           demo + "battle-partners-solo.json", "--seed", kSeed, "--frames", "30000",
                           "--input", demo + "battle-solo.txt"});
        const int soloExit = soloRun.Wait();
        const std::optional<RunCosts> soloCosts = ReadCosts(soloRun.Error(), false);
        testsupport::ChildProcess coopRun(
            "/bin/bash", {std::string(KORVO_SOURCE_DIR) + "/scripts/coop-battle.sh", KORVO_BUILD_DIR,
                          (folder / "coop").string(), "--clients", "4", "--seed", kSeed});
        const int coopExit = coopRun.Wait();
        const std::optional<RunCosts> coopCosts = ReadCosts(ReadFile(folder / "coop" / "host.log"), true);
        if (soloExit != 0 || coopExit != 0 || !soloCosts || !coopCosts) {
            state.SkipWithError(("a run failed (solo exit " + std::to_string(soloExit) + ", co-op exit " +
                                 std::to_string(coopExit) + "; logs in " + folder.string() + ")")
                                    .c_str());
            return;
        }
        solo.stepMs += soloCosts->stepMs;
        coop.stepMs += coopCosts->stepMs;
        coop.received += coopCosts->received;
        coop.sent += coopCosts->sent;
        coop.largest = std::max(coop.largest, coopCosts->largest);
        ++runs;
    }
    const double busiest = (coop.received + coop.sent) / runs;
    state.counters["solo_step_ms"] = solo.stepMs / runs;
    state.counters["coop_step_ms"] = coop.stepMs / runs;
    state.counters["coop_over_solo"] = coop.stepMs / solo.stepMs;
    state.counters["busiest_bytes_per_s"] = busiest;
    state.counters["busiest_over_message_limit"] = busiest / kMessageLimit;
    state.counters["largest_message_bytes"] = coop.largest;
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(BM_CoopHostStepBesideSolo)->Iterations(1)->Unit(benchmark::kSecond);
