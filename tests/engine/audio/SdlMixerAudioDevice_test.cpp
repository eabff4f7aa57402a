#include "engine/audio/SdlMixerAudioDevice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "AudioFixture.h"
#include "TempDirectory.h"
#include "engine/platform/FileUtil.h"

namespace {

class SdlMixerAudioDeviceTest : public audiotest::AudioTest {};

// Float samples of a raw file.
std::vector<float> ReadFloats(const std::string& path) {
    const std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(path);
    std::vector<float> samples(bytes ? bytes->size() / sizeof(float) : 0);
    if (!samples.empty()) std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
    return samples;
}

TEST_F(SdlMixerAudioDeviceTest, TheDiskDriverReceivesTheMixAsStereoFloatAtTheMixRateInRealTime) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    std::string error;
    auto device = engine::SdlMixerAudioDevice::Create({}, &error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->driverName(), "disk");
    engine::AudioServer::Install(std::move(device));

    const double start = engine::AudioServer::dspTime();
    const auto began = std::chrono::steady_clock::now();
    engine::AudioSource* source = NewSource(audiotest::ConstantClip(0.25, 0.5f));
    source->Play();
    // SDL's thread pulls the mix on its own; wait for half a second of it.
    const auto deadline = began + std::chrono::seconds(10);
    while (engine::AudioServer::dspTime() - start < 0.5 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double rendered = engine::AudioServer::dspTime() - start;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_FALSE(source->isPlaying());
    engine::AudioServer::Uninstall();
    unsetenv("SDL_AUDIODRIVER");

    ASSERT_GE(rendered, 0.5);
    // Paced like a sound card: never far ahead of the clock (one buffer of 1024 frames at most).
    EXPECT_LT(rendered, elapsed + 2 * 1024.0 / engine::AudioClip::kFrequency);
    const std::vector<float> samples = ReadFloats(path);
    // The clip's samples, each once, and silence around them.
    std::size_t loud = 0, silent = 0;
    for (float s : samples) {
        loud += s == 0.5f;
        silent += s == 0.0f;
    }
    EXPECT_EQ(loud, static_cast<std::size_t>(0.25 * engine::AudioClip::kFrequency * 2));
    EXPECT_EQ(loud + silent, samples.size());
}

TEST_F(SdlMixerAudioDeviceTest, AnUnknownDriverOpensNoDeviceAndSaysWhy) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(engine::SdlMixerAudioDevice::Create({}, &error), nullptr);
    EXPECT_FALSE(error.empty());
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
