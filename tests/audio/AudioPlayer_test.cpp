#include "audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "AudioGameFixture.h"
#include "audio/ActionPauseSource.h"
#include "engine/object/Behaviour.h"
#include "engine/task/CancellationToken.h"

namespace {

using namespace audiogametest;
using KorvoAudioDefinition::ActionPauseSource;

// Stands in for the in-game scene controller, whose action pause the fades wait out.
class FakeGameManager : public engine::Behaviour {
  public:
    // Read through the lambda given to ActionPauseSource, so a test can switch the pause between
    // two frames.
    bool actionPause = false;
};

class AudioPlayerTest : public AudioGameTest {
  protected:
    // Counts stop callbacks and remembers the last index.
    AudioPlayer::StoppedCallback CountStops() {
        // The callback captures the fixture, so it must not run after the test object is gone.
        return [this](std::uint16_t index) {
            ++stops_;
            lastStopped_ = index;
        };
    }
    int stops_ = 0;
    // Callbacks deliver an unsigned 16-bit index, so -1 can only mean that no stop has been
    // reported.
    int lastStopped_ = -1;
};

TEST_F(AudioPlayerTest, AFadeInRaisesTheVolumeLinearlyFromTheFirstStepAndMayOvershootByOneFrame) {
    const struct {
        double frame;
        float fade;
        float base;
        int steps;
        float last;
    } cases[] = {
        {1.0 / 64, 1.0f, 0.8f, 65, 0.8125f},
        {1.0 / 64, 0.5f, 1.0f, 33, 1.0f},  // 33/32 of the base, which the source takes as 1
        {1.0 / 32, 0.25f, 0.5f, 9, 0.5625f},
    };
    // Steps are fade / frame + 1. With 1/64 s frames and a 1 s fade, step 64 reaches the base
    // volume exactly and the fade still takes step 65, giving 65/64 * 0.8 = 0.8125.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fade << " s at frames of " << c.frame << " s");
        // The first volume is read before the loop runs a frame and already has to be one whole
        // step. A frame of the case's length therefore comes before the play.
        Frame(c.frame);
        AudioPlayer* player = NewPlayer(Descriptor(10.0, c.base));
        engine::Task<> play = player->PlayAsync(c.fade, nullptr);
        std::vector<float> volumes;
        // The limit of 200 samples ends the loop if the fade never finishes; the step count check
        // then fails instead of the test hanging.
        while (player->CurrentStatus() == Status::FadeIn && volumes.size() < 200) {
            volumes.push_back(player->audioSource()->volume());
            Frame(c.frame);
        }
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_EQ(player->CurrentStatus(), Status::Playing);
        ASSERT_EQ(static_cast<int>(volumes.size()), c.steps);
        // The last sample is left to the check against c.last, because it lies past the end of the
        // fade. For the first case, i = 0 expects 1/64 * 0.8 = 0.0125.
        for (std::size_t i = 0; i + 1 < volumes.size(); ++i)
            EXPECT_FLOAT_EQ(volumes[i],
                            std::min(1.0f, static_cast<float>((i + 1) * c.frame / c.fade) * c.base))
                << i;
        EXPECT_FLOAT_EQ(volumes.back(), c.last);
        EXPECT_TRUE(player->audioSource()->isPlaying());
        engine::Destroy(player->gameObject());
    }
}

TEST_F(AudioPlayerTest, AOneSecondFadeInAtSixtyFramesASecondTakesAboutSixtyEqualAudibleSteps) {
    Frame();
    AudioPlayer* player = NewPlayer(Descriptor(10.0, 1.0f));
    player->PlayAsync(1.0f, nullptr).Forget();
    std::vector<float> volumes;
    while (player->CurrentStatus() == Status::FadeIn && volumes.size() < 200) {
        volumes.push_back(player->audioSource()->volume());
        Frame();
    }
    // A frame of 1/60 s has no exact binary value, so the sum after 60 steps may land on either
    // side of one second. That decides whether a 61st step follows.
    EXPECT_GE(volumes.size(), 60u);
    EXPECT_LE(volumes.size(), 61u);
    EXPECT_NEAR(volumes.front(), 1.0f / 60, 1e-5f);
    // Compares neighbouring samples to show equal steps. The last one is left out because the
    // source limits the volume to 1 there.
    for (std::size_t i = 1; i + 1 < volumes.size(); ++i)
        EXPECT_NEAR(volumes[i] - volumes[i - 1], 1.0f / 60, 1e-5f) << i;
}

TEST_F(AudioPlayerTest, AFadeOutLowersTheVolumeLinearlyBelowZeroThenStopsAndTheWithoutCoolTimePlayerIsReady) {
    const struct {
        double frame;
        float fade;
        float base;
        int steps;
    } cases[] = {{1.0 / 64, 0.5f, 0.8f, 33}, {1.0 / 32, 0.25f, 1.0f, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fade << " s at frames of " << c.frame << " s");
        Frame(c.frame);
        AudioPlayer* player = NewPlayer(Descriptor(10.0, c.base));
        // The source has to be playing before the stop, since StopAsync on a silent source changes
        // nothing and would give no fade to measure.
        player->PlayAsync(0.0f, nullptr).Forget();
        engine::Task<> stop = player->StopAsync(c.fade);
        std::vector<float> volumes;
        while (player->CurrentStatus() == Status::FadeOut && volumes.size() < 200) {
            volumes.push_back(player->audioSource()->volume());
            Frame(c.frame);
        }
        EXPECT_TRUE(stop.IsCompleted());
        EXPECT_EQ(player->CurrentStatus(), Status::Ready);
        EXPECT_FALSE(player->audioSource()->isPlaying());
        // With 1/64 s frames and a 0.5 s fade, step 32 reaches zero and step 33 would go below it,
        // so 33 samples are taken. The expected value is held at 0 for that last one.
        ASSERT_EQ(static_cast<int>(volumes.size()), c.steps);
        for (std::size_t i = 0; i < volumes.size(); ++i)
            EXPECT_FLOAT_EQ(volumes[i],
                            std::max(0.0f, (1.0f - static_cast<float>((i + 1) * c.frame / c.fade)) * c.base))
                << i;
        EXPECT_EQ(volumes.back(), 0.0f);
        engine::Destroy(player->gameObject());
    }
}

TEST_F(AudioPlayerTest, WithoutAFadeThePlayerStartsAtItsBaseVolumeAtOnce) {
    // A negative fade time counts as no fade, so both cases finish within the PlayAsync call.
    for (float fade : {0.0f, -1.0f}) {
        SCOPED_TRACE(fade);
        AudioPlayer* player = NewPlayer(Descriptor(10.0, 0.6f));
        engine::Task<> play = player->PlayAsync(fade, nullptr);
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_EQ(player->CurrentStatus(), Status::Playing);
        EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.6f);
        EXPECT_TRUE(player->audioSource()->isPlaying());
        engine::Destroy(player->gameObject());
    }
}

TEST_F(AudioPlayerTest, AfterItsClipEndsAPlayerCoolsDownForItsCoolTimeAndReportsTheStopWhenCoolDownBegins) {
    const double frame = 1.0 / 64;
    Frame(frame);
    // 0.125 s of clip is 8 frames; 0.5 s of cool time 32 frames.
    AudioPlayer* player = NewPlayer(Descriptor(0.125, 1.0f, 1, 0.5f));
    player->PlayAsync(0.0f, CountStops()).Forget();
    // The clip's 8 frames run out here, yet the status is still Playing: the watch needs one more
    // frame to notice the end.
    Frames(8, frame);
    EXPECT_EQ(player->CurrentStatus(), Status::Playing);
    EXPECT_EQ(stops_, 0);
    Frame(frame);
    EXPECT_EQ(player->CurrentStatus(), Status::CoolDown);
    EXPECT_EQ(stops_, 1);
    // The player reports its own index, which is 0 here.
    EXPECT_EQ(lastStopped_, 0);
    // A play during the cool-down is refused.
    engine::Task<> refused = player->PlayAsync(0.0f, CountStops());
    // The refused task is complete at once and its callback is never called, which is why the stop
    // count is still 1 at the end.
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(player->audioSource()->isPlaying());
    // The cool-down takes 32 frames, so 31 leave the player one frame short of Ready.
    Frames(31, frame);
    EXPECT_EQ(player->CurrentStatus(), Status::CoolDown);
    Frame(frame);
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
    EXPECT_EQ(stops_, 1);
}

// An immediate stop silences the source but does not call the callback itself; the watch does so
// on the next frame. With a cool time of 0.5 s the status even stays Playing until then, because
// the watch is what starts the cool-down.
TEST_F(AudioPlayerTest, StoppingAtOnceLeavesACoolingPlayerToItsWatchAndMakesAnyOtherReady) {
    const struct {
        float coolTime;
        Status afterStop;
        Status nextFrame;
        int stopsNextFrame;
    } cases[] = {{0.0f, Status::Ready, Status::Ready, 1}, {0.5f, Status::Playing, Status::CoolDown, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coolTime);
        // The counter belongs to the fixture and would otherwise carry the first case's stop into
        // the second.
        stops_ = 0;
        AudioPlayer* player = NewPlayer(Descriptor(10.0, 1.0f, 1, c.coolTime));
        player->PlayAsync(0.0f, CountStops()).Forget();
        Frame();
        engine::Task<> stop = player->StopAsync(0.0f);
        EXPECT_TRUE(stop.IsCompleted());
        EXPECT_FALSE(player->audioSource()->isPlaying());
        EXPECT_EQ(player->CurrentStatus(), c.afterStop);
        EXPECT_EQ(stops_, 0);
        Frame();
        EXPECT_EQ(player->CurrentStatus(), c.nextFrame);
        EXPECT_EQ(stops_, c.stopsNextFrame);
        engine::Destroy(player->gameObject());
    }
}

TEST_F(AudioPlayerTest, StopOnASilentSourceChangesNothing) {
    AudioPlayer* player = NewPlayer(Descriptor(10.0));
    engine::Task<> stop = player->StopAsync(1.0f);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
}

// The clip lasts 0.1 s, or 6 frames of 1/60 s. After 4 + 5 frames an unrestarted clip would have
// ended, while the restarted one is at frame 5 and still plays.
TEST_F(AudioPlayerTest, PlayingAgainWhileTheSourcePlaysRestartsTheClipFromItsBeginning) {
    AudioPlayer* player = NewPlayer(Descriptor(0.1));
    player->PlayAsync(0.0f, CountStops()).Forget();
    Frames(4);
    player->PlayAsync(0.0f, CountStops()).Forget();
    Frames(5);
    EXPECT_TRUE(player->audioSource()->isPlaying());
    EXPECT_EQ(stops_, 0);
    Frames(2);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
    // Both watches see the end: the first had seen the restarted source still playing.
    EXPECT_EQ(stops_, 2);
}

TEST_F(AudioPlayerTest, APausedPlayerKeepsItsWatchWaitingUntilItIsResumedAndThenFinishes) {
    AudioPlayer* player = NewPlayer(Descriptor(0.1));
    player->PlayAsync(0.0f, CountStops()).Forget();
    Frames(2);
    player->Pause();
    EXPECT_EQ(player->CurrentStatus(), Status::Pause);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    // Far more frames than the clip has, so a watch that took the silent source for a finished one
    // would have reported a stop by now.
    Frames(100);
    EXPECT_EQ(player->CurrentStatus(), Status::Pause);
    EXPECT_EQ(stops_, 0);
    player->UnPause();
    EXPECT_EQ(player->CurrentStatus(), Status::Playing);
    // Two of the clip's 6 frames were played before the pause. Four remain, and the fifth lets the
    // watch see the end.
    Frames(5);
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
    EXPECT_EQ(stops_, 1);
    // Resuming a player that is not paused does nothing.
    player->UnPause();
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
    player->Pause();
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
}

TEST_F(AudioPlayerTest, AOneShotLeavesThePlayerPlayingWithoutAWatchOrACallback) {
    AudioPlayer* player = NewPlayer(Descriptor(0.1, 0.7f));
    player->PlayOneShot();
    EXPECT_EQ(player->CurrentStatus(), Status::Playing);
    EXPECT_TRUE(player->audioSource()->isPlaying());
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 0.7f);
    // Thirty frames are half a second, well past the 0.1 s clip. The status stays Playing because
    // a one-shot has no watch to change it.
    Frames(30);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_EQ(player->CurrentStatus(), Status::Playing);
}

TEST_F(AudioPlayerTest, AScheduledPlayStartsItsDelayFromNowOnTheAudioClock) {
    // Well past the start of the clock, so that a delay taken as a clock time would start at once.
    Frames(100);
    const struct {
        double delay;
        float fade;
        int silentFrames;
    } cases[] = {{0.01, 0.0f, 480}, {0.005, 0.0f, 240}, {0.01, 0.5f, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " s, fade " << c.fade);
        AudioPlayer* player = NewPlayer(Descriptor(10.0, 1.0f));
        player->PlayScheduledAsync(c.delay, c.fade, nullptr).Forget();
        // The source already counts as playing during the delay, so the silence has to be measured
        // in the output.
        EXPECT_TRUE(player->audioSource()->isPlaying());
        Frame();
        const std::vector<float>& frame = device_->lastFrame();
        int first = 0;
        // Samples are interleaved in pairs, so index first * 2 reads the first channel. A delay of
        // 0.01 s gives 480 silent sample frames, or 48000 per second.
        while (first < audiotest::kFramesPerVideoFrame && frame[static_cast<std::size_t>(first) * 2] == 0.0f)
            ++first;
        EXPECT_EQ(first, c.silentFrames);
        // The clip lasts 10 s, so the old player has to go, and a frame has to pass, before the
        // next case looks for silence.
        engine::Destroy(player->gameObject());
        Frame();
    }
}

TEST_F(AudioPlayerTest, DuringABattleAFadeHoldsItsVolumeThroughTheActionPause) {
    auto* gameManager = engine::GameObject::Create("GameManager")->AddComponent<FakeGameManager>();
    ActionPauseSource::Register(gameManager, [gameManager] { return gameManager->actionPause; });
    const double frame = 1.0 / 64;
    Frame(frame);
    AudioPlayer* player = NewPlayer(Descriptor(10.0, 1.0f));
    player->PlayAsync(0.5f, nullptr).Forget();
    Frames(4, frame);
    const float before = player->audioSource()->volume();
    // One step is taken inside PlayAsync and four by the frames, each 1/32 of the 0.5 s fade,
    // which makes 5/32.
    EXPECT_FLOAT_EQ(before, 5.0f / 32);
    gameManager->actionPause = true;
    Frames(20, frame);
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), before);
    EXPECT_EQ(player->CurrentStatus(), Status::FadeIn);
    gameManager->actionPause = false;
    Frame(frame);
    // The fade goes on from 5/32 to 6/32: the 20 paused frames are neither counted nor caught up.
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 6.0f / 32);
    Frames(40, frame);
    EXPECT_EQ(player->CurrentStatus(), Status::Playing);

    // Without the controller there is no battle: the pause is not waited for.
    engine::Destroy(gameManager->gameObject());
    Frame(frame);
    // Destroying the controller is enough to end its registration; the test makes no call to take
    // it back.
    EXPECT_FALSE(ActionPauseSource::Exists());
    AudioPlayer* outside = NewPlayer(Descriptor(10.0, 1.0f));
    outside->PlayAsync(0.25f, nullptr).Forget();
    // A 0.25 s fade has 17 steps at this frame length. The first falls in the call, and the 17th
    // frame ends the fade.
    Frames(17, frame);
    EXPECT_EQ(outside->CurrentStatus(), Status::Playing);
}

TEST_F(AudioPlayerTest, TheCoolDownSkipsTheFramesInWhichTheLastFadeSawThePause) {
    auto* gameManager = engine::GameObject::Create("GameManager")->AddComponent<FakeGameManager>();
    ActionPauseSource::Register(gameManager, [gameManager] { return gameManager->actionPause; });
    const double frame = 1.0 / 64;
    Frame(frame);
    AudioPlayer* player = NewPlayer(Descriptor(10.0, 1.0f, 1, 0.25f));
    player->PlayAsync(0.0f, nullptr).Forget();
    // The fade-out meets the pause, so the player's pause flag is set when the clip stops.
    gameManager->actionPause = true;
    engine::Task<> stop = player->StopAsync(0.1f);
    Frame(frame);
    EXPECT_EQ(player->CurrentStatus(), Status::FadeOut);
    stop = engine::Task<>();
    player->audioSource()->Stop();
    Frames(2, frame);
    EXPECT_EQ(player->CurrentStatus(), Status::CoolDown);
    // The cool time of 0.25 s would take 16 frames. After 100 the player still cools down, because
    // the pause flag keeps those frames from counting.
    Frames(100, frame);
    EXPECT_EQ(player->CurrentStatus(), Status::CoolDown);
}

TEST_F(AudioPlayerTest, DisposingTheDescriptorCancelsAFadeAndThePlayThatAwaitsIt) {
    const auto info = Descriptor(10.0, 1.0f);
    AudioPlayer* player = NewPlayer(info);
    Frame();
    engine::Task<> play = player->PlayAsync(1.0f, CountStops());
    Frames(3);
    const float volume = player->audioSource()->volume();
    info->Dispose();
    Frame();
    // GetResult is asked only of a finished task, so completion is asserted first.
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceledException);
    // The cancelled fade leaves status and volume where they were; it neither returns the player
    // to Ready nor reports a stop.
    EXPECT_EQ(player->CurrentStatus(), Status::FadeIn);
    Frames(5);
    EXPECT_EQ(player->audioSource()->volume(), volume);
    EXPECT_EQ(stops_, 0);
}

TEST_F(AudioPlayerTest, APlayerDestroyedDuringItsFadeEndsItsTasksWithoutTouchingItAgain) {
    AudioPlayer* player = NewPlayer(Descriptor(0.1, 1.0f, 1, 0.5f));
    Frame();
    engine::Task<> play = player->PlayAsync(1.0f, CountStops());
    // The first player is destroyed in its fade and this one while its watch runs, so both kinds
    // of pending work are covered.
    AudioPlayer* watched = NewPlayer(Descriptor(0.1, 1.0f, 1, 0.5f));
    watched->PlayAsync(0.0f, CountStops()).Forget();
    Frames(2);
    engine::Destroy(player->gameObject());
    engine::Destroy(watched->gameObject());
    Frame();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceledException);
    // Sixty frames outlast the 6-frame clip and the 30-frame cool time, so a watch still alive
    // would have called back.
    Frames(60);
    EXPECT_EQ(stops_, 0);
}

TEST_F(AudioPlayerTest, APlayerWhoseClipIsNotLoadedIgnoresEveryRequest) {
    // No clip is registered on this descriptor, which makes the player invalid. Its requests must
    // then leave status, mute and pitch at their starting values.
    auto info = std::make_shared<AudioClipInfo>(5, false, 1.0f, 1, 0.0f);
    AudioPlayer* player = NewPlayer(info);
    EXPECT_FALSE(player->isValid());
    engine::Task<> play = player->PlayAsync(0.5f, CountStops());
    EXPECT_TRUE(play.IsCompleted());
    player->PlayOneShot();
    player->Pause();
    player->SetMute(true);
    player->SetPlayPitch(2.0f);
    EXPECT_EQ(player->CurrentStatus(), Status::Ready);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_FALSE(player->IsMute());
    EXPECT_EQ(player->audioSource()->pitch(), 1.0f);
}

TEST_F(AudioPlayerTest, MuteAndPitchGoToTheSource) {
    AudioPlayer* player = NewPlayer(Descriptor(10.0));
    player->SetMute(true);
    player->SetPlayPitch(1.5f);
    EXPECT_TRUE(player->IsMute());
    EXPECT_EQ(player->audioSource()->pitch(), 1.5f);
}

}  // namespace
