// Mixing cost: 64 one-shots sounding at once through the game's mixer (16 on each of the four
// sound-effect groups, whose ducks and faders run), rendered as ten seconds of output in blocks
// of 1024 frames, the size the sound card asks for. "cost_per_audio_second" is the time one
// second of output takes to mix.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/MainAudioMixer.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kOneShots = 64;
constexpr double kSeconds = 10.0;
constexpr int kBlockFrames = 1024;

std::shared_ptr<const engine::AudioClip> Tone(double seconds, double hz) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kFrequency);
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] =
            static_cast<float>(0.01 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) /
                                               engine::AudioClip::kFrequency));
    return engine::AudioClip::Create("tone", std::move(samples));
}

}  // namespace

void BM_MixSixtyFourOneShotsForTenSeconds(benchmark::State& state) {
    engine::PlayerLoop::ResetForTests();
    engine::SceneManager::RegisterSceneBuilder("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench");
    const auto mixer = KorvoAudioDefinition::MainAudioMixer::Create();
    const std::string_view groups[] = {KorvoAudioDefinition::MainAudioMixer::OutGameSE,
                                       KorvoAudioDefinition::MainAudioMixer::InGameCommonSE,
                                       KorvoAudioDefinition::MainAudioMixer::InGamePlayerSE,
                                       KorvoAudioDefinition::MainAudioMixer::InGameEnemySE};
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < kOneShots; ++i) {
        auto* source = engine::GameObject::Create("OneShot")->AddComponent<engine::AudioSource>();
        source->SetOutputAudioMixerGroup(mixer->FindGroup(groups[i % 4]));
        // Pitches from 0.8 to 1.2: every voice interpolates between frames.
        source->SetPitch(0.8f + 0.4f * static_cast<float>(i) / kOneShots);
        sources.push_back(source);
    }
    const auto clip = Tone(kSeconds * 1.25, 440.0);
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * 2);
    const int blocks = static_cast<int>(kSeconds * engine::AudioClip::kFrequency / kBlockFrames);
    for (auto _ : state) {
        for (engine::AudioSource* source : sources)
            source->PlayOneShot(clip);
        for (int b = 0; b < blocks; ++b)
            engine::AudioServer::Render(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
        for (engine::AudioSource* source : sources)
            source->Stop();
    }
    state.counters["cost_per_audio_second"] = benchmark::Counter(
        kSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_MixSixtyFourOneShotsForTenSeconds)->Unit(benchmark::kMillisecond);
