// Replays the seeds named on the command line (files, or folders of them) and a fixed series of
// mutations of them through LLVMFuzzerTestOneInput, for builds without libFuzzer. A fault shows
// as a crash or a sanitizer report; the series is the same on every run.
//   <fuzz target> [--runs N] <seed file or folder>...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Run(const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

// One to four edits of a seed: bit flips, bytes set to edge values or random ones, cuts,
// repeated or inserted runs, and splices with another seed.
Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
    Bytes input = seeds[random() % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 4);
    constexpr std::uint8_t kEdgeValues[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 7) {
            case 0:
                if (!input.empty()) input[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:
                if (!input.empty()) input[at] = kEdgeValues[random() % std::size(kEdgeValues)];
                break;
            case 2:
                if (!input.empty()) input[at] = static_cast<std::uint8_t>(random());
                break;
            case 3:
                input.resize(at);
                break;
            case 4: {
                const std::size_t length = std::min<std::size_t>(input.size() - at, 1 + random() % 64);
                const Bytes run(input.begin() + static_cast<long>(at),
                                input.begin() + static_cast<long>(at + length));
                input.insert(input.begin() + static_cast<long>(at), run.begin(), run.end());
                break;
            }
            case 5: {
                Bytes noise(1 + random() % 16);
                for (auto& b : noise)
                    b = static_cast<std::uint8_t>(random());
                input.insert(input.begin() + static_cast<long>(at), noise.begin(), noise.end());
                break;
            }
            default: {
                const Bytes& other = seeds[random() % seeds.size()];
                const std::size_t from = other.empty() ? 0 : random() % other.size();
                input.resize(at);
                input.insert(input.end(), other.begin() + static_cast<long>(from), other.end());
                break;
            }
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 3000;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                if (entry.is_regular_file()) seeds.push_back(ReadFile(entry.path()));
        } else {
            seeds.push_back(ReadFile(argument));
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: %s [--runs N] <seed file or folder>...\n", argv[0]);
        return 2;
    }
    // A fixed order of seeds keeps the series the same whatever the folder listing gives.
    std::sort(seeds.begin(), seeds.end());
    for (const Bytes& seed : seeds)
        Run(seed);
    Run({});
    std::mt19937 random(20240601);
    for (long i = 0; i < runs; ++i)
        Run(Mutate(seeds, random));
    std::printf("%zu seeds and %ld mutations replayed\n", seeds.size(), runs);
    return 0;
}
