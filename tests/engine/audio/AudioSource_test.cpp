#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <optional>

#include "AudioFixture.h"

namespace {

using audiotest::ConstantClip;
using audiotest::kFramesPerVideoFrame;
using engine::AudioServer;

class AudioSourceTest : public audiotest::AudioTest {};

TEST_F(AudioSourceTest, AClipSoundsForItsLengthAtItsPitchAndALoopNeverEnds) {
    const struct {
        double seconds;
        float pitch;
        bool loop;
        std::optional<int> framesUntilSilent;
    } cases[] = {
        {0.1, 1.0f, false, 6},
        {0.1, 2.0f, false, 3},
        {0.1, 0.5f, false, 12},
        {0.1, 1.0f, true, {}},
        {1.0, 3.5f, false, 20} /* pitch is limited to 3 */,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.seconds << " s at pitch " << c.pitch << (c.loop ? " looping" : ""));
        engine::AudioSource* source = NewSource(ConstantClip(c.seconds, 0.5f));
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        std::optional<int> frames;
        for (int i = 1; i <= 30 && !frames; ++i) {
            Frame();
            if (!source->isPlaying()) frames = i;
        }
        EXPECT_EQ(frames, c.framesUntilSilent);
        source->Stop();
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, TheOutputCarriesTheClipAtTheSourceVolumeLimitedToZeroToOneAndNothingWhenMuted) {
    const struct {
        float volume;
        bool mute;
        float expected;
    } cases[] = {
        {1.0f, false, 0.8f}, {0.5f, false, 0.4f},  {0.0f, false, 0.0f},
        {1.5f, false, 0.8f}, {-1.0f, false, 0.0f}, {1.0f, true, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << (c.mute ? " muted" : ""));
        engine::AudioSource* source = NewSource(ConstantClip(1.0, 0.8f));
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        source->Play();
        Frame();
        for (float sample : device_->lastFrame())
            ASSERT_FLOAT_EQ(sample, c.expected);
        // A muted source still runs through its clip.
        EXPECT_TRUE(source->isPlaying());
        engine::Destroy(source->gameObject());
        Frame();
    }
}

TEST_F(AudioSourceTest, AVolumeChangeRampsAcrossTheNextFrameInsteadOfJumping) {
    engine::AudioSource* source = NewSource(ConstantClip(1.0, 1.0f));
    source->Play();
    Frame();
    source->SetVolume(0.5f);
    Frame();
    const std::vector<float>& frame = device_->lastFrame();
    EXPECT_GT(frame[0], 0.99f);
    EXPECT_FLOAT_EQ(frame[frame.size() - 1], 0.5f);
    for (std::size_t i = 2; i < frame.size(); i += 2)
        ASSERT_LE(frame[i], frame[i - 2]);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromThere) {
    engine::AudioSource* source = NewSource(ConstantClip(0.1, 0.5f));
    source->Play();
    Frames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const std::vector<float> paused = Capture(10);
    EXPECT_EQ(audiotest::Peak(paused), 0.0f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Six frames of sound in all: two before the pause, four after.
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceFromTheBeginning) {
    engine::AudioSource* source = NewSource(ConstantClip(0.1, 0.5f));
    source->Play();
    Frames(4);
    source->Play();
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AScheduledStartBeginsOnTheAudioClockToTheFrameAndCountsAsPlaying) {
    const struct {
        double delay;
        int silentFrames;
    } cases[] = {{0.01, 480}, {0.0, 0}, {-5.0, 0}, {0.005, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        engine::AudioSource* source = NewSource(ConstantClip(1.0, 0.5f));
        source->PlayScheduled(AudioServer::dspTime() + c.delay);
        EXPECT_TRUE(source->isPlaying());
        Frame();
        const std::vector<float>& frame = device_->lastFrame();
        int firstSounding = 0;
        while (frame[static_cast<std::size_t>(firstSounding) * 2] == 0.0f)
            ++firstSounding;
        EXPECT_EQ(firstSounding, c.silentFrames);
        engine::Destroy(source->gameObject());
        Frame();
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAddUpAndStopWithTheSource) {
    engine::AudioSource* source = NewSource(nullptr);
    const auto clip = ConstantClip(1.0, 0.05f);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 2.0f);
    EXPECT_TRUE(source->isPlaying());
    Frame();
    EXPECT_FLOAT_EQ(device_->lastFrame().back(), 0.15f);
    // Beyond the limit the oldest one-shots make room.
    for (int i = 0; i < engine::AudioSource::kMaximumOneShots; ++i)
        source->PlayOneShot(clip);
    Frame();
    EXPECT_NEAR(device_->lastFrame().back(), 0.05f * engine::AudioSource::kMaximumOneShots, 1e-5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Frame();
    EXPECT_EQ(audiotest::Peak(device_->lastFrame()), 0.0f);
}

TEST_F(AudioSourceTest, ASourceWithoutAClipPlaysNothingAndANewClipStopsTheOldOne) {
    engine::AudioSource* source = NewSource(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(ConstantClip(1.0, 0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(ConstantClip(1.0, 0.25f));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceFallsSilent) {
    engine::AudioSource* source = NewSource(ConstantClip(1.0, 0.5f));
    source->Play();
    Frame();
    EXPECT_GT(audiotest::Peak(device_->lastFrame()), 0.0f);
    engine::Destroy(source->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(audiotest::Peak(device_->lastFrame()), 0.0f);
}

TEST_F(AudioSourceTest, TheAudioClockAdvancesByTheRealTimeOfEachFrame) {
    const double start = AudioServer::dspTime();
    Frames(60);
    EXPECT_NEAR(AudioServer::dspTime() - start, 1.0, 1e-9);
    Frame(0.25);
    EXPECT_NEAR(AudioServer::dspTime() - start, 1.25, 1e-9);
    EXPECT_EQ(device_->lastFrame().size(), static_cast<std::size_t>(kFramesPerVideoFrame) * 2 * 15);
}

}  // namespace
