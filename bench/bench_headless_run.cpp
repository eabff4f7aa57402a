// A headless korvo run of 240 frames (four seconds at 60 a second) in the Welcome scene on SDL's
// disk audio driver, as KorvoBinaryTest runs it:
//   wall time     process start to exit
//   audioWritten_s  seconds of sound the disk driver wrote; it writes in real time, so this grows
//                   past four seconds as frames run late on a loaded machine
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// Stereo float at 48 kHz.
constexpr double kBytesPerSecond = 2.0 * sizeof(float) * 48000;

void BM_HeadlessWelcomeRunOnTheDiskAudioDriver(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("korvo-bench-headless-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string sound = (folder / "sound.raw").string();
    double written = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        testsupport::ChildProcess korvo(KORVO_BINARY,
                                        {"--headless", "--frames", "240", "--dev-scene", "Welcome"},
                                        {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound});
        const int exitCode = korvo.Wait();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (exitCode != 0) {
            state.SkipWithError("korvo did not exit cleanly");
            break;
        }
        std::error_code ec;
        written += static_cast<double>(fs::file_size(sound, ec)) / kBytesPerSecond;
    }
    state.counters["audioWritten_s"] = benchmark::Counter(written, benchmark::Counter::kAvgIterations);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(BM_HeadlessWelcomeRunOnTheDiskAudioDriver)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
