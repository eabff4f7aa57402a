/*
 * Tests the mixer by listening to its output: sources playing constant or sine clips are routed
 * into named groups, video frames are run, and the null device's last sample or a capture is
 * compared with the level worked out by hand. With constant clips the last sample alone tells the
 * gain that was applied. TestMixer builds the small group tree that most tests share, and SourceIn
 * puts a looping source into one of its groups. Parameters, refused descriptions and the life of a
 * group after its mixer are checked as well.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioFixture.h"

namespace {

using audiotest::ConstantClip;
using audiotest::ToneClip;
using engine::AudioMixer;
using engine::AudioMixerGroupParams;

// Ducking and pitch stay at their defaults. An empty parent is what the first group, the master,
// must have.
AudioMixerGroupParams Group(std::string name, std::string parent = {}, std::string volumeParameter = {}) {
    AudioMixerGroupParams group;
    group.name = std::move(name);
    group.parent = std::move(parent);
    group.volumeParameter = std::move(volumeParameter);
    return group;
}

// Master ("Master Volume") over Music ("Music Volume", pitch "Music Pitch", ducked by Voice at
// "Music Duck") and Voice ("Voice Volume").
std::shared_ptr<AudioMixer> TestMixer(float ratio = 2.0f) {
    // Order matters in the list: a parent has to stand before its children, so Master comes first.
    // A sidechain may come later, as Voice does after Music.
    AudioMixerGroupParams master = Group("Master", "", "Master Volume");
    AudioMixerGroupParams music = Group("Music", "Master", "Music Volume");
    music.pitchParameter = "Music Pitch";
    music.duck.thresholdParameter = "Music Duck";
    music.duck.sidechains = {"Voice"};
    music.duck.ratio = ratio;
    AudioMixerGroupParams voice = Group("Voice", "Master", "Voice Volume");
    return AudioMixer::Create("Test", {master, music, voice});
}

class AudioMixerTest : public audiotest::AudioTest {
  protected:
    engine::AudioSource* SourceIn(const std::shared_ptr<AudioMixer>& mixer, const char* group,
                                  std::shared_ptr<const engine::AudioClip> clip) {
        engine::AudioSource* source = NewSource(std::move(clip));
        source->SetOutputAudioMixerGroup(mixer->FindGroup(group));
        // The clips last one second but some tests run longer; the release test takes 183 frames,
        // just over 3 s.
        source->SetLoop(true);
        source->Play();
        return source;
    }
};

TEST_F(AudioMixerTest, AFaderScalesItsGroupByItsDecibelsAndIsSilentAtMinusEightyAndBelow) {
    // Gain is 10^(dB / 20), so -20 dB gives 0.1. At -79.9 dB a trace is still expected, while -80
    // must give exact silence.
    const struct {
        float decibels;
        float gain;
    } cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-79.9f, 1.0116e-4f},
                 {-80.0f, 0.0f}, {-800.0f, 0.0f},  {6.0206f, 2.0f}, {40.0f, 10.0f} /* limited to +20 */};
    const auto mixer = TestMixer();
    SourceIn(mixer, "Music", ConstantClip(1.0, 0.05f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decibels);
        ASSERT_TRUE(mixer->SetFloat("Music Volume", c.decibels));
        Frames(2);
        // The quiet clip leaves room for the loudest row: 0.05 x 10 = 0.5, well below the output
        // limit that would otherwise hide the gain.
        EXPECT_NEAR(device_->lastFrame().back(), 0.05f * c.gain, 1e-6f);
        // The conversion itself has no upper limit: 40 dB converts to 100, although the fader
        // plays it as 10. The small absolute tolerance is for the rows whose gain is 0.
        EXPECT_NEAR(AudioMixer::GainOfDecibels(c.decibels), c.decibels > 20 ? 100.0f : c.gain,
                    c.gain * 1e-3f + 1e-7f);
    }
}

TEST_F(AudioMixerTest, GroupsSumIntoTheirParentAndTheMasterFaderActsOnTheWhole) {
    const auto mixer = TestMixer();
    SourceIn(mixer, "Music", ConstantClip(1.0, 0.25f));
    SourceIn(mixer, "Voice", ConstantClip(1.0, 0.125f));
    NewSource(ConstantClip(1.0, 0.0625f))->Play();  // no group: straight to the output
    mixer->SetFloat("Master Volume", -6.0206f);
    Frames(2);
    // Comes to 0.375 x 0.5 + 0.0625 = 0.25. If the master fader also reached the source without a
    // group, it would be 0.21875.
    EXPECT_NEAR(device_->lastFrame().back(), (0.25f + 0.125f) * 0.5f + 0.0625f, 1e-5f);
}

TEST_F(AudioMixerTest, TheOutputIsLimitedToPlusMinusOne) {
    const auto mixer = TestMixer();
    SourceIn(mixer, "Music", ConstantClip(1.0, 0.9f));
    SourceIn(mixer, "Voice", ConstantClip(1.0, 0.9f));
    Frames(2);
    // The sum of 1.8 must be cut to exactly 1, hence the comparison without tolerance.
    EXPECT_EQ(device_->lastFrame().back(), 1.0f);
}

TEST_F(AudioMixerTest, TheDuckLowersItsGroupByTheRuleWhileTheSidechainIsAboveTheThreshold) {
    // Voice at 0.5 (-6.02 dB); the reduction is (level - threshold) x (1 - 1 / ratio) dB.
    const struct {
        float threshold;
        float ratio;
        float voice;
        // First row: (-6.02 + 10) x (1 - 1/2) = 1.99 dB. Ratio 4 makes the factor 3/4 and gives
        // 2.98 dB, while ratio 1 makes it 0 and never ducks. Thresholds of 0 and -3.098 lie above
        // the voice's level, so nothing is lowered, and a silent voice cannot duck at all.
        float reductionDb;
    } cases[] = {
        {-10.0f, 2.0f, 0.5f, 1.9897f}, {-10.0f, 4.0f, 0.5f, 2.9846f},  {-30.0f, 2.0f, 0.5f, 11.9897f},
        {0.0f, 2.0f, 0.5f, 0.0f},      {-3.098f, 4.0f, 0.5f, 0.0f},    {-10.0f, 1.0f, 0.5f, 0.0f},
        {-10.0f, 2.0f, 0.0f, 0.0f},    {-800.0f, 2.0f, 0.5f, 396.99f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "threshold " << c.threshold << " ratio " << c.ratio << " voice " << c.voice);
        // The ratio is part of the description given to Create, so each case needs a mixer of its
        // own.
        const auto mixer = TestMixer(c.ratio);
        ASSERT_TRUE(mixer->SetFloat("Music Duck", c.threshold));
        engine::AudioSource* music = SourceIn(mixer, "Music", ConstantClip(1.0, 0.25f));
        engine::AudioSource* voice = SourceIn(mixer, "Voice", ConstantClip(1.0, c.voice));
        // One second lets the duck settle, so that the steady reduction is measured and not its
        // onset.
        Frames(60);
        // Voice is constant and not ducked, so subtracting it leaves Music's share. This works
        // only because the sum, at most 0.75, stays below the output limit.
        const float musicOut = device_->lastFrame().back() - c.voice;
        EXPECT_NEAR(musicOut, 0.25f * std::pow(10.0f, -c.reductionDb / 20.0f), 2e-4f);
        // Both sources must be gone before the next case. They loop, and once this mixer is
        // released they would play straight to the output and add to the next measurement.
        engine::Destroy(music->gameObject());
        engine::Destroy(voice->gameObject());
        Frame();
    }
}

TEST_F(AudioMixerTest, TheDuckLetsGoWithItsReleaseTimeOnceTheSidechainFallsSilent) {
    const auto mixer = TestMixer(4.0f);
    mixer->SetFloat("Music Duck", -30.0f);
    SourceIn(mixer, "Music", ConstantClip(1.0, 0.25f));
    engine::AudioSource* voice = SourceIn(mixer, "Voice", ConstantClip(1.0, 0.5f));
    Frames(30);
    // Expected near 0.03: the voice is 23.98 dB over the threshold, three quarters of that is
    // 17.98 dB, and 0.25 falls to about 0.0315.
    const float ducked = device_->lastFrame().back() - 0.5f;
    voice->Stop();
    Frames(3);
    // The voice is silent now, so nothing is subtracted. Three frames, 50 ms, must land in the
    // middle of the release: above the ducked level but short of the full one.
    const float releasing = device_->lastFrame().back();
    Frames(150);
    const float released = device_->lastFrame().back();
    EXPECT_LT(ducked, 0.1f);
    EXPECT_GT(releasing, ducked);
    EXPECT_LT(releasing, released);
    EXPECT_NEAR(released, 0.25f, 1e-3f);
}

TEST_F(AudioMixerTest, ThePitchShifterMovesTheToneByItsRatioAndPassesItUnchangedAtOne) {
    // The cross-fades of the two taps cost some level when the tone is shifted, none at ratio 1.
    const double toneRms = 0.5 / std::sqrt(2.0);
    const struct {
        float ratio;
        double heard;
        // The original 440 Hz when the tone is shifted; at ratio 1 it is a pitch that should never
        // have been there.
        double gone;
        double minimumRms;
        double maximumRms;
    } cases[] = {{0.5f, 220.0, 440.0, 0.6 * toneRms, toneRms},
                 {2.0f, 880.0, 440.0, 0.6 * toneRms, toneRms},
                 {1.0f, 440.0, 220.0, toneRms - 1e-3, toneRms + 1e-3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const auto mixer = TestMixer();
        ASSERT_TRUE(mixer->SetFloat("Music Pitch", c.ratio));
        engine::AudioSource* source = SourceIn(mixer, "Music", ToneClip(1.0, 440.0, 0.5f));
        // Skips the first 0.2 s so that the capture holds only settled sound.
        Frames(12);
        // Half a second holds a whole number of cycles of 220, 440 and 880 Hz, so one tone does
        // not leak into the measure of another. The one-second clip also loops without a jump, as
        // it holds 440 full cycles.
        const std::vector<float> heard = Capture(30);
        EXPECT_GT(audiotest::ToneEnergy(heard, c.heard), 20 * audiotest::ToneEnergy(heard, c.gone));
        EXPECT_GE(audiotest::Rms(heard), c.minimumRms);
        EXPECT_LE(audiotest::Rms(heard), c.maximumRms);
        engine::Destroy(source->gameObject());
        Frame();
    }
}

TEST_F(AudioMixerTest, ParametersAreSetAndReadByTheirExposedNamesOnly) {
    const auto mixer = TestMixer();
    // The names come back sorted, not in the order of the groups.
    EXPECT_EQ(mixer->ExposedParameters(),
              (std::vector<std::string>{"Master Volume", "Music Duck", "Music Pitch", "Music Volume",
                                        "Voice Volume"}));
    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("Music Volume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("Music Volume", -200.0f));
    mixer->GetFloat("Music Volume", value);
    // A volume below the minimum is accepted but stored as the minimum. The duck threshold below
    // has no such floor and keeps -800.
    EXPECT_EQ(value, AudioMixer::kMinimumVolumeDb);
    EXPECT_TRUE(mixer->SetFloat("Music Duck", -800.0f));
    mixer->GetFloat("Music Duck", value);
    EXPECT_EQ(value, -800.0f);
    EXPECT_TRUE(mixer->SetFloat("Music Pitch", 0.5f));
    mixer->GetFloat("Music Pitch", value);
    EXPECT_EQ(value, 0.5f);
    // Names are matched with their case: "volume" is not "Volume".
    EXPECT_FALSE(mixer->SetFloat("Music volume", -6.0f));
    EXPECT_FALSE(mixer->GetFloat("Nothing", value));
    EXPECT_FALSE(mixer->SetFloat("Music Volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(mixer->SetFloat("Music Volume", std::numeric_limits<float>::infinity()));
    // The refused NaN and infinity must have left the earlier value in place.
    mixer->GetFloat("Music Volume", value);
    EXPECT_EQ(value, AudioMixer::kMinimumVolumeDb);
}

TEST_F(AudioMixerTest, AnInconsistentDescriptionIsRefusedNamingTheMixer) {
    using Groups = std::vector<AudioMixerGroupParams>;
    // Both need a group A as parent. Z is in no group list, so `ducked` fails on its sidechain;
    // the copy names B, itself.
    AudioMixerGroupParams ducked = Group("B", "A");
    ducked.duck.thresholdParameter = "T";
    ducked.duck.sidechains = {"Z"};
    AudioMixerGroupParams selfDucked = ducked;
    selfDucked.duck.sidechains = {"B"};
    // Each row breaks one rule. In "a later parent" all the names exist, and only the order is
    // wrong: B refers to C before C is listed.
    const struct {
        const char* what;
        Groups groups;
    } cases[] = {
        {"no groups", {}},
        {"a master with a parent", {Group("A", "B")}},
        {"an unknown parent", {Group("A"), Group("B", "C")}},
        {"a later parent", {Group("A"), Group("B", "C"), Group("C", "A")}},
        {"two groups of one name", {Group("A"), Group("A", "A")}},
        {"an unnamed group", {Group("A"), Group("", "A")}},
        {"one parameter twice", {Group("A", "", "V"), Group("B", "A", "V")}},
        {"an unknown sidechain", {Group("A"), ducked}},
        {"a group ducking itself", {Group("A"), selfDucked}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AudioMixer::Create("Faulty", c.groups);
            ADD_FAILURE() << "created";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("\"Faulty\""), std::string::npos) << error.what();
        }
    }
}

TEST_F(AudioMixerTest, SourcesOfAMixerThatIsGonePlayStraightToTheOutput) {
    auto mixer = TestMixer();
    // Silences the group, so any sound heard after the mixer is gone must have bypassed its fader.
    mixer->SetFloat("Music Volume", -80.0f);
    engine::AudioSource* source = SourceIn(mixer, "Music", ConstantClip(1.0, 0.25f));
    Frames(2);
    EXPECT_EQ(device_->lastFrame().back(), 0.0f);
    const std::shared_ptr<engine::AudioMixerGroup> group = mixer->FindGroup("Music");
    // Drops the test's only reference to the mixer. The group held above survives but does not
    // keep its mixer alive.
    mixer.reset();
    EXPECT_EQ(group->audioMixer(), nullptr);
    Frames(2);
    EXPECT_FLOAT_EQ(device_->lastFrame().back(), 0.25f);
    // The source keeps its group even though the group no longer leads to a mixer.
    EXPECT_EQ(source->outputAudioMixerGroup(), group);
}

}  // namespace
