/*
 * Checks effects, voices, music and fades of an audio manager built from its template and driven
 * by simulated frames. The fixture instantiates the template for each test and keeps the resulting
 * instance; tests act through the static Play, Stop and Pause calls and then inspect the
 * instance's sources. Callbacks and fade tasks are tied to exact frame counts, with checks just
 * before and just after the expected moment.
 */
#include "audio/BuildInAudioManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "AudioGameFixture.h"
#include "audio/UiSoundPlayer.h"

namespace {

using namespace audiogametest;
using Manager = BuildInAudioManager;
using Slot = BuildInAudioManager::Source;

class BuildInAudioManagerTest : public AudioGameTest {
  protected:
    void SetUp() override {
        AudioGameTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the template would be instantiated into a half-built fixture.
        if (HasFatalFailure()) return;
        engine::ObjectTemplate::Load("BuildInAudioManager").Instantiate(*registry_);
        manager_ = Manager::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // manager_ without a null check.
        ASSERT_NE(manager_, nullptr);
    }

    // Scans the slots in ascending order of their values, so expected lists must name them in that
    // order too. An empty result means that no source is playing.
    std::vector<Slot> Playing() const {
        std::vector<Slot> playing;
        for (int i = 0; i < Manager::SourceCount; ++i)
            if (manager_->source(static_cast<Slot>(i))->isPlaying()) playing.push_back(static_cast<Slot>(i));
        return playing;
    }

    Manager* manager_ = nullptr;
};

TEST_F(BuildInAudioManagerTest, ItsTemplateGivesEachOfTheSixSourcesItsBuiltInClipAndTheMusicLoops) {
    const struct {
        Slot slot;
        const char* clip;
        bool loop;
    } sources[] = {
        {Slot::tapStartSound, "BuiltIn/TapStartSound", false},
        {Slot::tapStartVoice, "BuiltIn/TapStartVoice", false},
        {Slot::openningMovieBgm, "BuiltIn/OpenningBgm", true},
        {Slot::titleBgm, "BuiltIn/TitleBgm", true},
        {Slot::buttonTapSound, "BuiltIn/ButtonTapSound", false},
        {Slot::buttonCancelSound, "BuiltIn/ButtonCancelSound", false},
    };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.clip);
        engine::AudioSource* source = manager_->source(s.slot);
        // Fatal, as the lines below dereference the source and then its clip.
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->name(), s.clip);
        EXPECT_EQ(source->loop(), s.loop);
        EXPECT_EQ(source->gameObject()->transform()->parent(), manager_->transform());
    }
}

TEST_F(BuildInAudioManagerTest, EachSoundEffectStartsItsOwnSourceAndOtherValuesStartNothing) {
    const struct {
        Manager::SE se;
        std::vector<Slot> playing;
    } cases[] = {
        {Manager::SE::START, {Slot::tapStartSound}},
        {Manager::SE::TAP, {Slot::buttonTapSound}},
        {Manager::SE::TAP_CANCEL, {Slot::buttonCancelSound}},
        {Manager::SE::NONE, {}},
        {static_cast<Manager::SE>(9), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.se));
        Manager::Play(c.se);
        EXPECT_EQ(Playing(), c.playing);
        // No frame runs between cases, so a started effect would still count as playing in the
        // next one. Stopping each source gives the next case silence to start from.
        for (int i = 0; i < Manager::SourceCount; ++i)
            manager_->source(static_cast<Slot>(i))->Stop();
    }
}

TEST_F(BuildInAudioManagerTest, TheUiSoundsOfTheKitPlayTheirBuiltInSources) {
    UiSoundPlayer player;
    Installed<UiSound::IPlayer>::Scope install(player);
    const struct {
        UiSound::BuiltInSound sound;
        Slot slot;
    } cases[] = {
        {UiSound::BuiltInSound::START, Slot::tapStartSound},
        {UiSound::BuiltInSound::TAP, Slot::buttonTapSound},
        {UiSound::BuiltInSound::TAP_CANCEL, Slot::buttonCancelSound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sound));
        UiSound::Play(c.sound);
        EXPECT_EQ(Playing(), std::vector<Slot>{c.slot});
        manager_->source(c.slot)->Stop();
    }
}

TEST_F(BuildInAudioManagerTest, TheStartVoiceCallsBackOnceWhenItHasFinished) {
    int stopped = 0;
    Manager::Play(Manager::VOICE::START_VOICE, [&stopped] { ++stopped; });
    EXPECT_EQ(Playing(), std::vector<Slot>{Slot::tapStartVoice});
    // The voice of 0.8 s is 48 frames; the watch sees its end at the next frame.
    Frames(48);
    EXPECT_EQ(stopped, 0);
    Frame();
    EXPECT_EQ(stopped, 1);
    // Another 60 frames give a watch that had not ended the chance to call a second time.
    Frames(60);
    EXPECT_EQ(stopped, 1);
}

TEST_F(BuildInAudioManagerTest, AVoiceThatDoesNotPlayCallsBackAtOnceAndOtherVoicesNever) {
    int stopped = 0;
    Manager::Play(Manager::VOICE::NONE, [&stopped] { ++stopped; });
    Manager::Play(static_cast<Manager::VOICE>(5), [&stopped] { ++stopped; });
    Frames(3);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(Playing().empty());
    manager_->source(Slot::tapStartVoice)->SetClip(nullptr);
    // With no clip the voice cannot start, and the callback is due inside this call: no frame runs
    // before the count is read.
    Manager::Play(Manager::VOICE::START_VOICE, [&stopped] { ++stopped; });
    EXPECT_EQ(stopped, 1);
    // Without a callback the voice still plays.
    manager_->source(Slot::tapStartVoice)->SetClip(engine::AudioClip::Load("BuiltIn/TapStartVoice"));
    Manager::Play(Manager::VOICE::START_VOICE, nullptr);
    EXPECT_EQ(Playing(), std::vector<Slot>{Slot::tapStartVoice});
}

TEST_F(BuildInAudioManagerTest, AWatchEndsWithoutItsCallbackWhenTheManagerIsDestroyed) {
    int stopped = 0;
    Manager::Play(Manager::VOICE::START_VOICE, [&stopped] { ++stopped; });
    Frames(10);
    engine::Destroy(manager_->gameObject());
    // The voice had 38 of its 48 frames left, so its normal end falls well within these 60.
    Frames(60);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(BuildInAudioManagerTest, MusicPlaysAtTheVolumeRateItIsGiven) {
    Manager::Play(Manager::BGM::TITLE, 0.3f);
    engine::AudioSource* title = manager_->source(Slot::titleBgm);
    EXPECT_TRUE(title->isPlaying());
    EXPECT_FLOAT_EQ(title->volume(), 0.3f);
    const auto clip = title->clip();
    // Two floats per clip frame. The peak of these unscaled samples is the reference for what is
    // heard at rate 0.3.
    const std::vector<float> samples(clip->data(), clip->data() + clip->frames() * 2);
    const std::vector<float> heard = Capture(60);
    EXPECT_NEAR(audiotest::Peak(heard), 0.3f * audiotest::Peak(samples), 0.02f);
    Manager::Play(Manager::BGM::NONE, 1.0f);
    EXPECT_EQ(Playing(), std::vector<Slot>{Slot::titleBgm});
}

TEST_F(BuildInAudioManagerTest, StopFadesTheMusicLinearlyToSilenceAndLeavesItRunning) {
    // 1/64 is exact in binary, so elapsed time adds up without rounding and the fade of 2 s is
    // exactly 128 steps.
    const double frame = 1.0 / 64;
    Frame(frame);
    Manager::Play(Manager::BGM::TITLE, 0.3f);
    engine::AudioSource* title = manager_->source(Slot::titleBgm);
    engine::Task<> stop = Manager::Stop(Manager::BGM::TITLE, 2.0f);
    Frames(63, frame);
    // Half of 0.3, due after 64 of the 128 steps. Just 63 frames have run since Stop, so the call
    // itself accounts for the first step, with the delta of the frame run beforehand.
    EXPECT_NEAR(title->volume(), 0.15f, 1e-6f);
    Frames(64, frame);
    EXPECT_FALSE(stop.IsCompleted());
    Frame(frame);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(title->volume(), 0.0f);
    EXPECT_TRUE(title->isPlaying());
    // A later play brings it back.
    Manager::Play(Manager::BGM::TITLE, 0.3f);
    EXPECT_FLOAT_EQ(title->volume(), 0.3f);
}

TEST_F(BuildInAudioManagerTest, AFadeOfZeroOrLessSilencesTheMusicInTheSameFrame) {
    for (float fade : {0.0f, -1.0f}) {
        SCOPED_TRACE(fade);
        // Sets the volume back to 1 on each pass, or the second fade would find the music already
        // silent and prove nothing.
        Manager::Play(Manager::BGM::OPENNING, 1.0f);
        engine::Task<> stop = Manager::Stop(Manager::BGM::OPENNING, fade);
        EXPECT_TRUE(stop.IsCompleted());
        EXPECT_EQ(manager_->source(Slot::openningMovieBgm)->volume(), 0.0f);
    }
}

TEST_F(BuildInAudioManagerTest, PauseFadesTheMusicOutAndPausesItUntilItIsPlayedAgain) {
    Frame();
    Manager::Play(Manager::BGM::OPENNING, 1.0f);
    engine::Task<> pause = Manager::Pause(Manager::BGM::OPENNING, 0.5f);
    // The fade of 0.5 s takes 30 frames at the rate by which 0.8 s is 48 frames; one more leaves
    // room for the pause that follows it.
    Frames(31);
    ASSERT_TRUE(pause.IsCompleted());
    engine::AudioSource* openning = manager_->source(Slot::openningMovieBgm);
    EXPECT_FALSE(openning->isPlaying());
    Manager::Play(Manager::BGM::OPENNING, 1.0f);
    EXPECT_TRUE(openning->isPlaying());
    EXPECT_EQ(openning->volume(), 1.0f);
    EXPECT_TRUE(Manager::Pause(Manager::BGM::NONE, 1.0f).IsCompleted());
}

TEST_F(BuildInAudioManagerTest, WithoutTheManagerEveryOperationDoesNothing) {
    engine::Destroy(manager_->gameObject());
    Frame();
    int stopped = 0;
    Manager::Play(Manager::SE::TAP);
    // Unlike a voice without a clip, which calls back at once, a missing manager leaves the
    // callback uncalled.
    Manager::Play(Manager::VOICE::START_VOICE, [&stopped] { ++stopped; });
    Manager::Play(Manager::BGM::TITLE, 0.3f);
    EXPECT_TRUE(Manager::Pause(Manager::BGM::TITLE, 1.0f).IsCompleted());
    EXPECT_TRUE(Manager::Stop(Manager::BGM::TITLE, 1.0f).IsCompleted());
    EXPECT_EQ(stopped, 0);
}

}  // namespace
