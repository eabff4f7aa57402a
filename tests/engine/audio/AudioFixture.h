#pragma once
// A loop test with the null audio device installed: every frame renders its 1/60 s of sound, so
// tests step sound frame by frame and measure what came out. Clip makers and level measures.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"

namespace audiotest {

constexpr int kFramesPerVideoFrame = engine::AudioClip::kFrequency / 60;

// A clip holding `value` in both channels for `seconds`.
inline std::shared_ptr<const engine::AudioClip> ConstantClip(double seconds, float value) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * engine::AudioClip::kFrequency));
    return engine::AudioClip::Create("constant", std::vector<float>(frames * 2, value));
}

// A sine of `hz` with peak `amplitude` in both channels.
inline std::shared_ptr<const engine::AudioClip> ToneClip(double seconds, double hz, float amplitude) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * engine::AudioClip::kFrequency));
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) /
                                                    engine::AudioClip::kFrequency));
    return engine::AudioClip::Create("tone", std::move(samples));
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

inline double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Energy of the left channel at `hz` (Goertzel), per frame.
inline double ToneEnergy(const std::vector<float>& stereo, double hz) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / engine::AudioClip::kFrequency);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        const double s0 = stereo[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double frames = static_cast<double>(stereo.size() / 2);
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / (frames * frames);
}

class AudioTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        auto device = std::make_unique<engine::NullAudioDevice>();
        device_ = device.get();
        engine::AudioServer::Install(std::move(device));
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::AudioServer::Uninstall();
    }

    engine::AudioSource* NewSource(std::shared_ptr<const engine::AudioClip> clip) {
        auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }

    // Runs `frames` frames and returns everything they rendered.
    std::vector<float> Capture(int frames) {
        device_->StartCapture();
        Frames(frames);
        return device_->TakeCapture();
    }

    engine::NullAudioDevice* device_ = nullptr;
};

}  // namespace audiotest
