// The developer battle of content/demo/battle-solo.json (seed 1, at most 30 000 frames) in a
// headless korvo, as `make run-battle` runs it without a display, less its pictures: once on
// the off-screen SDL renderer (the default) and once on the null render device in every iteration,
// each on a fresh data folder. No local server: the developer battle loads the sample master
// database itself. The log lines are read as they arrive, on a steady clock:
//   sdlFps, nullFps        the battle's frames ("[DevBattle] Quest Q finished at frame F") over the
//                          run's whole time, process start to exit
//   nullOverSdl            nullFps / sdlFps
//   sdlStartToWave1_s, nullStartToWave1_s
//                          process start to the first wave ("[InGameQuestFlow] Wave 1 started")
//   sdlCpuFps, nullCpuFps  the same frames over the processor time the run took (user and system,
//                          every thread), and nullOverSdlCpu their ratio
// korvo paces its frames at the target frame rate, headless too: neither wall-clock rate goes past
// it, so the renderer's cost shows there only where frames run late; the processor-time rates show
// it at any speed. The iteration time is that of both runs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWave1 = "[InGameQuestFlow] Wave 1 started";
constexpr const char* kFinished = " finished at frame ";
constexpr const char* kQuest = "[DevBattle] Quest ";

struct BattleRun {
    double startToWave1 = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    long long frames = 0;
};

// User and system time of the children reaped so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The frame of the quest's end line in the log, or nothing.
std::optional<long long> FinishFrame(const std::string& log) {
    const std::size_t quest = log.find(kQuest);
    const std::size_t at = quest == std::string::npos ? quest : log.find(kFinished, quest);
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::stoll(log.substr(at + std::string(kFinished).size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One battle on the device ("sdl" or "null") and the data folder; nothing (the log printed) when it
// did not reach its first wave, did not exit with 0 or did not log its end frame.
std::optional<BattleRun> RunBattle(const char* device, const fs::path& data) {
    const Clock::time_point begin = Clock::now();
    testsupport::ChildProcess korvo(
        KORVO_BINARY, {"--headless", "--dev-battle", KORVO_BATTLE_SOLO_PRESET, "--seed", "1", "--frames",
                       "30000", "--render-device", device, "--data-dir", data.string()});
    const bool wave = korvo.ReadErrorUntil(kWave1).find(kWave1) != std::string::npos;
    const Clock::time_point wave1 = Clock::now();
    const double cpuBefore = ChildrenCpuSeconds();
    const int exitCode = korvo.Wait();
    const double cpu = ChildrenCpuSeconds() - cpuBefore;
    const Clock::time_point end = Clock::now();
    const std::optional<long long> frames = FinishFrame(korvo.Error());
    if (!wave || exitCode != 0 || !frames) {
        std::fprintf(stderr, "the battle on the %s device did not finish (exit %d):\n%s\n", device, exitCode,
                     korvo.Error().c_str());
        return std::nullopt;
    }
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    return BattleRun{seconds(begin, wave1), seconds(begin, end), cpu, *frames};
}

void BM_DevBattleOnTheSdlAndTheNullRenderDevice(benchmark::State& state) {
    const fs::path root =
        fs::temp_directory_path() / ("korvo-bench-battle-road-" + std::to_string(::getpid()));
    int folders = 0;
    double sdlFrames = 0, sdlSeconds = 0, sdlCpu = 0, sdlWave = 0;
    double nullFrames = 0, nullSeconds = 0, nullCpu = 0, nullWave = 0;
    for (auto _ : state) {
        const std::optional<BattleRun> sdl = RunBattle("sdl", root / std::to_string(folders++));
        const std::optional<BattleRun> none = sdl ? RunBattle("null", root / std::to_string(folders++)) : sdl;
        if (!none) {
            state.SkipWithError("a battle did not finish with exit code 0");
            break;
        }
        state.SetIterationTime(sdl->seconds + none->seconds);
        sdlFrames += static_cast<double>(sdl->frames);
        sdlSeconds += sdl->seconds;
        sdlCpu += sdl->cpuSeconds;
        sdlWave += sdl->startToWave1;
        nullFrames += static_cast<double>(none->frames);
        nullSeconds += none->seconds;
        nullCpu += none->cpuSeconds;
        nullWave += none->startToWave1;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    if (sdlSeconds <= 0 || nullSeconds <= 0 || sdlCpu <= 0 || nullCpu <= 0) return;
    const double sdlFps = sdlFrames / sdlSeconds, nullFps = nullFrames / nullSeconds;
    state.counters["sdlFps"] = sdlFps;
    state.counters["nullFps"] = nullFps;
    state.counters["nullOverSdl"] = nullFps / sdlFps;
    state.counters["sdlCpuFps"] = sdlFrames / sdlCpu;
    state.counters["nullCpuFps"] = nullFrames / nullCpu;
    state.counters["nullOverSdlCpu"] = (nullFrames / nullCpu) / (sdlFrames / sdlCpu);
    state.counters["sdlStartToWave1_s"] = benchmark::Counter(sdlWave, benchmark::Counter::kAvgIterations);
    state.counters["nullStartToWave1_s"] = benchmark::Counter(nullWave, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_DevBattleOnTheSdlAndTheNullRenderDevice)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
