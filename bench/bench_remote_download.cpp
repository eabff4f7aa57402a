// Downloading 200 files of 64 KiB from the local content server into the hash-named cache through
// the remote asset system (each file streamed into a temporary, hashed, flushed to disk and
// renamed into place, at most 4 transfers at once by default, the client polled once per frame and
// each frame's idle time spent waiting on its sockets), beside the curl command fetching the same
// files in one run (into plain files). Bytes per second are the files' bytes over the wall time of
// one whole download; main_cpu_ms is the frame loop thread's CPU time per download.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "ContentServer.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/FileUtil.h"
#include "engine/task/Task.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 64 * 1024;
constexpr const char* kToken = "bench-token";
constexpr const char* kLoadPath = "RemoteLoadPath/";

std::string FileName(int i) {
    return "Bench/File" + std::to_string(i) + ".png";
}

// The bucket, its server and the cache folder, made once for every benchmark of the program.
struct Bench {
    fs::path root = fs::temp_directory_path() / ("korvo-bench-remote-" + std::to_string(::getpid()));
    fs::path bucket = root / "bucket";
    fs::path cache = root / "cache";
    std::unique_ptr<localserver::ContentServer> server;

    Bench() {
        std::mt19937 random(7);
        std::vector<engine::AssetEntry> entries;
        for (int i = 0; i < kFiles; ++i) {
            std::string bytes(kFileBytes, '\0');
            for (char& c : bytes)
                c = static_cast<char>(random());
            engine::FileUtil::WriteFileAtomically((bucket / FileName(i)).string(), bytes);
            engine::AssetEntry entry;
            entry.address = FileName(i);
            entry.type = engine::AssetType::Texture;
            entry.file = FileName(i);
            entry.labels = {"BulkDownload"};
            entry.size = bytes.size();
            entry.sha256 = engine::crypto::Sha256HexLower(bytes);
            entries.push_back(std::move(entry));
        }
        const std::string json = engine::AssetCatalogue(std::move(entries)).ToJson();
        engine::FileUtil::WriteFileAtomically((bucket / "catalogue.json").string(), json);
        engine::FileUtil::WriteFileAtomically((bucket / "catalogue.hash").string(),
                                              engine::crypto::Sha256HexLower(json));
        localserver::ContentServerOptions options;
        options.contentDirectory = bucket.string();
        options.bucket = "assets";
        options.token = kToken;
        server = std::make_unique<localserver::ContentServer>(options);
        server->Start();
    }
    ~Bench() {
        server->Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string Location() const {
        return server->BaseUrl() + server->ReleasePrefix("latest", "assets") +
               "/entry_by_path/content/?path=";
    }
    std::string Authorization() const {
        return "Basic " + engine::crypto::Base64Encode(std::string(":") + kToken);
    }
    void ClearCache() const {
        std::error_code ec;
        fs::remove_all(cache, ec);
    }
};

// CPU seconds of the calling thread: the client's own work, without the in-process server's.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Bench& Shared() {
    static Bench bench;
    return bench;
}

void BM_RemoteAssetsDownload(benchmark::State& state) {
    Bench& bench = Shared();
    engine::PlayerLoop::ResetForTests();
    engine::AssetSystem::ResetForTests();
    engine::RemoteAssets::ResetForTests();
    engine::HttpAssetProviderSettings settings;
    settings.cacheFolder = bench.cache.string();
    settings.loadPath = kLoadPath;
    settings.maxConcurrentDownloads = static_cast<std::size_t>(state.range(0));
    engine::RemoteAssets::Configure(settings);
    const std::string location = bench.Location();
    engine::RemoteAssets::SetInternalIdTransform(
        [location](const std::string& id) { return location + id.substr(std::string(kLoadPath).size()); });
    const std::string authorization = bench.Authorization();
    engine::RemoteAssets::SetWebRequestOverride(
        [authorization](engine::HttpRequest& request) { request.SetHeader("Authorization", authorization); });
    engine::Task<void> init = engine::RemoteAssets::InitializeAsync();
    while (!init.IsCompleted())
        engine::PlayerLoop::RunFrame();
    init.GetResult();
    double mainThreadCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.ClearCache();
        state.ResumeTiming();
        const double cpuBefore = ThreadCpuSeconds();
        engine::ContentDownload download = engine::RemoteAssets::DownloadDependencies("BulkDownload");
        while (!download.IsDone())
            engine::PlayerLoop::RunFrame();
        mainThreadCpu += ThreadCpuSeconds() - cpuBefore;
        if (download.Status() != engine::AsyncOperationStatus::Succeeded) {
            state.SkipWithError("the download failed");
            break;
        }
        download.Release();
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
    // The frame loop's thread alone, per download, in milliseconds (the CPU column adds the server's).
    state.counters["main_cpu_ms"] =
        benchmark::Counter(mainThreadCpu * 1000.0, benchmark::Counter::kAvgIterations);
    engine::RemoteAssets::ResetForTests();
    engine::AssetSystem::ResetForTests();
    bench.ClearCache();
}
// The argument: transfers at once (4 is the provider's default).
BENCHMARK(BM_RemoteAssetsDownload)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// curl -K with every URL and its output file; the header comes from the same file, not the
// command line. The argument: transfers at once (1: one after the other; more: --parallel with
// that --parallel-max), the in-run baselines of the remote download's counts.
void BM_CurlOneRun(benchmark::State& state) {
    Bench& bench = Shared();
    const fs::path config = bench.root / "curl.config";
    {
        std::ofstream out(config);
        out << "silent\nfail\ncreate-dirs\nheader = \"Authorization: " << bench.Authorization() << "\"\n";
        for (int i = 0; i < kFiles; ++i)
            out << "url = \"" << bench.Location() << FileName(i) << "\"\noutput = \""
                << (bench.cache / FileName(i)).string() << "\"\n";
    }
    const long transfers = state.range(0);
    std::string command = "curl -K '" + config.string() + "'";
    if (transfers > 1) command += " --parallel --parallel-max " + std::to_string(transfers);
    for (auto _ : state) {
        state.PauseTiming();
        bench.ClearCache();
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
    bench.ClearCache();
}
BENCHMARK(BM_CurlOneRun)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
