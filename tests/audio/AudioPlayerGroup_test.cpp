/*
 * Checks how a group shares the plays of one clip among a fixed set of players. PlayAsync takes
 * the player whose turn it is, refuses while the start window is closed or that player is busy,
 * and answers the player's index or -1; PlayOneShot passes by both limits. The tests count frames
 * to place requests inside or after the window, which accepts again at the sixth frame after an
 * attempt, and follow nextPlayerIndex to see whose turn comes next.
 */
#include "audio/AudioPlayerGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "AudioGameFixture.h"
#include "LogCapture.h"

namespace {

using namespace audiogametest;

class AudioPlayerGroupTest : public AudioGameTest {
  protected:
    // Starts a play and returns its result once it completed (no fade: at once).
    int Play(AudioPlayerGroup* group) {
        // The callback hears of a start and of a busy or missing player (-1), but not of a refusal
        // by the window, so starts_ can be shorter than the list of results. The -2 below lies
        // outside the group's answers and marks a play that did not complete.
        engine::Task<int> play =
            group->PlayAsync(0.0f, nullptr, [this](int index) { starts_.push_back(index); });
        EXPECT_TRUE(play.IsCompleted());
        return play.IsCompleted() ? play.GetResult() : -2;
    }
    std::vector<int> starts_;
};

TEST_F(AudioPlayerGroupTest, TenRequestsInOneFrameStartTheFirstPlayerOnceAndRefuseTheRest) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 3));
    ASSERT_EQ(group->playerCount(), 3);
    std::vector<int> results;
    for (int i = 0; i < 10; ++i)
        results.push_back(Play(group));
    EXPECT_EQ(results, (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(starts_, std::vector<int>{0});
    EXPECT_EQ(group->nextPlayerIndex(), 1);
    EXPECT_EQ(group->player(0)->CurrentStatus(), Status::Playing);
    EXPECT_EQ(group->player(1)->CurrentStatus(), Status::Ready);
}

TEST_F(AudioPlayerGroupTest, TheWindowRefusesStartsUntilTheSixthFrameAfterTheAttempt) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 3));
    EXPECT_EQ(Play(group), 0);
    // Frames after the attempt: refused through the fifth, accepted at the sixth.
    const struct {
        int frame;
        int result;
        std::uint16_t turnAfter;
    } expected[] = {{1, -1, 1}, {2, -1, 1}, {3, -1, 1}, {4, -1, 1}, {5, -1, 1}, {6, 1, 2}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.frame);
        Frame();
        // Read before Play, which closes the window again when it starts a player. The refused
        // calls of frames 1 to 5 do not restart the count, or frame 6 would be refused as well.
        EXPECT_EQ(group->isPossiblePlaySound(), e.result >= 0);
        EXPECT_EQ(Play(group), e.result);
        EXPECT_EQ(group->nextPlayerIndex(), e.turnAfter);
    }
    EXPECT_EQ(starts_, (std::vector<int>{0, 1}));
}

TEST_F(AudioPlayerGroupTest, ABusyPlayerLosesItsTurnWithMinusOneAndTheWindowStillOpens) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 2));
    EXPECT_EQ(Play(group), 0);
    // Six frames put each request just past the window, so the refusal below comes from the busy
    // player and not from the window.
    Frames(6);
    EXPECT_EQ(Play(group), 1);
    Frames(6);
    // Player 0 still sounds: refused, but its turn passes and the window opens.
    EXPECT_EQ(Play(group), -1);
    EXPECT_EQ(starts_, (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(group->nextPlayerIndex(), 1);
    EXPECT_FALSE(group->isPossiblePlaySound());
}

TEST_F(AudioPlayerGroupTest, APlayerFadingInKeepsTheTurnUntilItsFadeEndsSoARequestInBetweenMeetsItBusy) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 3));
    Frame();
    // A fade of 0.5 seconds lasts 30 frames, while the window reopens after 6, with the turn still
    // on player 0.
    engine::Task<int> first = group->PlayAsync(0.5f, nullptr, nullptr);
    EXPECT_FALSE(first.IsCompleted());
    Frames(6);
    EXPECT_EQ(group->nextPlayerIndex(), 0);
    EXPECT_EQ(Play(group), -1);
    EXPECT_EQ(group->nextPlayerIndex(), 1);
    Frames(30);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult(), 0);
    // The end of the fade moves the turn on from where it stands, 1 to 2, and not to the player
    // after the one that faded in, which would be 1.
    EXPECT_EQ(group->nextPlayerIndex(), 2);
}

TEST_F(AudioPlayerGroupTest, ASinglePlayerGroupAnswersZeroOrMinusOne) {
    AudioPlayerGroup* group = NewGroup(Descriptor(0.05, 1.0f, 1));
    EXPECT_EQ(Play(group), 0);
    Frames(6);
    EXPECT_EQ(Play(group), 0);  // the clip of 3 frames has ended
    Frames(1);
    EXPECT_EQ(Play(group), -1);  // the window
    // With one player the turn wraps onto itself: (0 + 1) % 1 = 0.
    EXPECT_EQ(group->nextPlayerIndex(), 0);
}

TEST_F(AudioPlayerGroupTest, OneShotsCycleThroughThePlayersInsideTheWindowAndWhileTheySound) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 3));
    EXPECT_EQ(Play(group), 0);
    // No frame runs here, so the window is closed throughout. The one-shots fall on players 1, 2,
    // 0 and again 1, each moving the turn on modulo 3.
    const std::uint16_t turns[] = {2, 0, 1, 2};
    for (std::uint16_t turn : turns) {
        group->PlayOneShot();
        EXPECT_EQ(group->nextPlayerIndex(), turn);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group->player(i)->CurrentStatus(), Status::Playing) << i;
}

TEST_F(AudioPlayerGroupTest, StopActsOnlyOnAPlayerThatIsExactlyPlaying) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 2));
    EXPECT_EQ(Play(group), 0);
    // Index 2 is out of range for two players and player 1 is idle: both calls complete at once
    // and leave player 0 sounding.
    EXPECT_TRUE(group->StopAsync(2, 0.0f).IsCompleted());
    EXPECT_TRUE(group->StopAsync(1, 0.0f).IsCompleted());
    EXPECT_TRUE(group->player(0)->audioSource()->isPlaying());
    group->player(0)->Pause();
    group->StopAsync(0, 0.0f).Forget();
    EXPECT_EQ(group->player(0)->CurrentStatus(), Status::Pause);
    group->player(0)->UnPause();
    group->StopAsync(0, 0.0f).Forget();
    EXPECT_FALSE(group->player(0)->audioSource()->isPlaying());
    EXPECT_EQ(group->player(0)->CurrentStatus(), Status::Ready);
}

TEST_F(AudioPlayerGroupTest, StopAllStopsEveryPlayerAndThePlayAfterTheWindowIsOnPlayerZero) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 3));
    EXPECT_EQ(Play(group), 0);
    Frames(6);
    EXPECT_EQ(Play(group), 1);
    group->StopAll(0.0f);
    // Reset rather than moved on: after the two plays the turn stood at 2.
    EXPECT_EQ(group->nextPlayerIndex(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group->player(i)->audioSource()->isPlaying()) << i;
    Frames(6);
    EXPECT_EQ(Play(group), 0);
}

TEST_F(AudioPlayerGroupTest, PauseMutePitchAndResumeReachEveryPlayer) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 2));
    // One-shots start both players in the same frame, where a second PlayAsync would be refused by
    // the window.
    group->PlayOneShot();
    group->PlayOneShot();
    group->PauseAll();
    group->SetMuteAll(true);
    // The first value is the rate that GetPlayPitch answers, the second the pitch given to the
    // sources.
    group->SetPlayPitch(3.0f, 2.0f);
    EXPECT_EQ(group->GetPlayPitch(), 3.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(group->player(i)->CurrentStatus(), Status::Pause) << i;
        EXPECT_TRUE(group->player(i)->IsMute()) << i;
        EXPECT_EQ(group->player(i)->audioSource()->pitch(), 2.0f) << i;
    }
    group->UnPauseAll();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(group->player(i)->CurrentStatus(), Status::Playing) << i;
}

TEST_F(AudioPlayerGroupTest, AGroupOfZeroPlayersAnswersMinusOneAndIgnoresTheRest) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 0));
    EXPECT_EQ(group->playerCount(), 0);
    EXPECT_EQ(group->audioClipInfo(), nullptr);
    EXPECT_EQ(Play(group), -1);
    EXPECT_EQ(starts_, std::vector<int>{-1});
    EXPECT_FALSE(group->isPossiblePlaySound());
    group->PlayOneShot();
    group->StopAll(0.0f);
    group->PauseAll();
    group->SetMuteAll(true);
    group->SetPlayPitch(2.0f, 2.0f);
    EXPECT_TRUE(group->StopAsync(0, 0.0f).IsCompleted());
    group->Dispose();
    Frame();
}

TEST_F(AudioPlayerGroupTest, PlayersAreChildrenAtTheGroupsOriginAndDisposeRemovesThemAll) {
    AudioPlayerGroup* group = NewGroup(Descriptor(10.0, 1.0f, 3));
    EXPECT_EQ(group->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->player(i)->audioPlayerListIndex(), i);
        EXPECT_EQ(group->player(i)->transform()->parent(), group->transform());
        EXPECT_EQ(group->player(i)->transform()->localPosition(), engine::Vector3::zero);
        EXPECT_EQ(group->player(i)->audioSource()->outputAudioMixerGroup(), mixer_->master());
    }
    // References instead of plain pointers, since they turn false once their object is gone. The
    // count drops with Dispose itself, but the objects are asked about only after a frame.
    const engine::ObjectRef<AudioPlayer> first = group->player(0);
    const engine::ObjectRef<AudioPlayerGroup> ref = group;
    Play(group);
    group->Dispose();
    EXPECT_EQ(group->playerCount(), 0);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(ref);
}

TEST_F(AudioPlayerGroupTest, ATemplateWithoutAPlayerLeavesTheGroupEmptyAndSaysSo) {
    testsupport::LogCapture log({"has no AudioPlayer"});
    // The template is valid but holds only an AudioSource. Setup then logs an error naming it and
    // leaves a group that refuses plays like one of zero players.
    auto bare = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
        "Bare", R"({"root": {"name": "Bare", "components": [{"type": "AudioSource"}]}})"));
    AudioPlayerGroup* group = AudioPlayerGroup::CreateInstance(nullptr, "Group");
    group->Setup(mixer_->master(), KorvoAudioDefinition::AudioPlayerPrefab(bare, registry_),
                 Descriptor(1.0, 1.0f, 2));
    EXPECT_EQ(group->playerCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Bare\""));
    EXPECT_EQ(Play(group), -1);
}

}  // namespace
