// GameManager's clock as FirstProcessManager drives it, on the manual clock.
#include <gtest/gtest.h>

#include <vector>

#include "audio/ActionPauseSource.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/core/InGameFixture.h"
#include "ingame/core/support/FakeInGamePlayer.h"

using engine::PlayerLoopTiming;
using engine::Time;

namespace {

// These tests advance the in-game controller frame by frame and read its clock, whose deltas count
// sixtieths of a second. A pause request is merely stored; the next fixed step takes it, publishes
// a change to subscribers, and then sets the fixed delta, which waits resumed in that step already
// see. The per-frame delta follows the taken flag, while elapsed time runs on during a pause. The
// remaining tests cover what hangs on this clock: the player caches, the exit flag and the pause
// state shown to the audio players.
class FrameClock : public ingametest::InGameTest {};

TEST_F(FrameClock, ReadsOneFrameUnitAndNoElapsedTimeBeforeTheFirstFrame) {
    EXPECT_EQ(game_->GetActionDT(), 1.0f);
    EXPECT_EQ(game_->GetFixedActionDT(), 1.0f);
    EXPECT_EQ(game_->GetGameManagerDT(), 1.0f);
    EXPECT_EQ(game_->GetElapsedTime(), 0.0f);
    EXPECT_FALSE(game_->IsActionPause());
}

TEST_F(FrameClock, CountsFramesInSixtiethsAndKeepsElapsedTimeGoingWhilePaused) {
    Frame(1.0 / 30);
    // A thirtieth of a second is two sixtieths, hence 2. The fixed delta depends on the length of
    // one step rather than on the frame, so it stays 1.
    EXPECT_NEAR(game_->GetGameManagerDT(), 2.0f, 1e-5f);
    EXPECT_NEAR(game_->GetActionDT(), 2.0f, 1e-5f);
    EXPECT_NEAR(game_->GetElapsedTime(), 2.0f, 1e-5f);
    EXPECT_NEAR(game_->GetFixedActionDT(), 1.0f, 1e-5f);

    game_->RequestPauseStatus(true);
    Frame(1.0 / 30);
    EXPECT_TRUE(game_->IsActionPause());
    EXPECT_NEAR(game_->GetGameManagerDT(), 2.0f, 1e-5f);
    EXPECT_EQ(game_->GetActionDT(), 0.0f);
    EXPECT_EQ(game_->GetFixedActionDT(), 0.0f);
    // The paused frame still adds its 2 units to the 2 from before.
    EXPECT_NEAR(game_->GetElapsedTime(), 4.0f, 1e-5f);

    game_->RequestPauseStatus(false);
    Time::SetFixedDeltaTime(0.02f);
    // The frame is as long as the new fixed step, so a step runs and takes the release; 0.02 s
    // times 60 is 1.2 units.
    Frame(0.02);
    EXPECT_FALSE(game_->IsActionPause());
    EXPECT_NEAR(game_->GetFixedActionDT(), 1.2f, 1e-5f);
}

TEST_F(FrameClock, PublishesEachChangeOnceInsideTheFixedStepThatTakesTheRequest) {
    struct Heard {
        bool value;
        bool inFixedStep;
        float actionFixedDT;
    };
    std::vector<Heard> heard;
    // Subscribing does not deliver the current value, or the list would not be empty after the
    // first step. The callback writes to the list by reference, and the subscription is declared
    // after it so that it is destroyed first.
    engine::Subscription subscription = game_->IsPaused().Subscribe([&](bool value) {
        heard.push_back({value, Time::inFixedTimeStep(), game_->GetFixedActionDT()});
    });

    game_->RequestPauseStatus(true);
    game_->RequestPauseStatus(false);  // withdrawn before a step: nothing
    Step();
    EXPECT_TRUE(heard.empty());

    game_->RequestPauseStatus(true);
    game_->RequestPauseStatus(true);
    EXPECT_FALSE(game_->IsActionPause());  // only a fixed step takes the request
    Step();
    // The second step has no new request to take, so it must not publish the same value again.
    Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].value);
    EXPECT_TRUE(heard[0].inFixedStep);
    EXPECT_EQ(heard[0].actionFixedDT, 1.0f);  // published before the step's clock is set

    // A frame without a fixed step leaves the flag and the fixed delta as the last step set them.
    game_->RequestPauseStatus(false);
    // A quarter of a step is too short for a fixed step to run, so the release stays pending and
    // the per-frame delta remains 0 as well.
    Frame(Time::fixedDeltaTime() / 4);
    EXPECT_EQ(engine::PlayerLoop::lastFrameFixedSteps(), 0);
    EXPECT_TRUE(game_->IsActionPause());
    EXPECT_EQ(game_->GetFixedActionDT(), 0.0f);
    EXPECT_EQ(game_->GetActionDT(), 0.0f);
    Step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].value);
}

// The waits of a point read the clock the point's hook has just set.
engine::Task<void> ReadAt(PlayerLoopTiming timing, GameManager* game, std::vector<float>* seen, int passes) {
    for (int i = 0; i < passes; ++i) {
        // Each pass suspends until the given loop point and reads after it resumes. The pointers
        // are kept across these suspensions, so the list and the controller must outlive the task.
        co_await engine::Yield(timing);
        seen->push_back(timing == PlayerLoopTiming::FixedUpdate ? game->GetFixedActionDT()
                                                                : game->GetActionDT());
    }
}

TEST_F(FrameClock, WaitsOfTheStepThatTakesThePauseAlreadyReadIt) {
    std::vector<float> fixed;
    std::vector<float> perFrame;
    engine::Task<void> fixedReader = ReadAt(PlayerLoopTiming::FixedUpdate, game_, &fixed, 3);
    engine::Task<void> frameReader = ReadAt(PlayerLoopTiming::Update, game_, &perFrame, 3);
    Step();
    game_->RequestPauseStatus(true);  // written during frame 1
    Step();
    game_->RequestPauseStatus(false);
    Step();
    // The three passes fall on the running, the paused and the released step. A 1 in the middle
    // would mean that the wait resumed before the pause was taken.
    EXPECT_EQ(fixed, (std::vector<float>{1.0f, 0.0f, 1.0f}));
    ASSERT_EQ(perFrame.size(), 3u);
    EXPECT_NEAR(perFrame[0], 1.0f, 1e-5f);
    EXPECT_EQ(perFrame[1], 0.0f);
    EXPECT_NEAR(perFrame[2], 1.0f, 1e-5f);
    EXPECT_TRUE(fixedReader.IsCompleted());
    EXPECT_TRUE(frameReader.IsCompleted());
}

TEST_F(FrameClock, AsksThePlayerRegistryToRebuildItsCachesOnceAFrame) {
    auto* players =
        engine::GameObject::Create("PlayerManager")->AddComponent<ingametest::FakePlayerManager>();
    Frame(1.0 / 20);  // three fixed steps, one frame
    // A count of 3 here would mean that the rebuild had been tied to the fixed steps; four more
    // frames then bring it to 5.
    EXPECT_EQ(players->cacheRebuilds, 1);
    Frames(4);
    EXPECT_EQ(players->cacheRebuilds, 5);
}

TEST_F(FrameClock, TheExitFlagStaysSet) {
    EXPECT_FALSE(game_->GetExitButtonStatus());
    game_->PushExitButton();
    Frames(3);
    EXPECT_TRUE(game_->GetExitButtonStatus());
}

TEST_F(FrameClock, ADisabledFrameClockStopsTheClock) {
    game_->GetComponent<FirstProcessManager>()->SetEnabled(false);
    // With the component disabled nothing takes the request or adds time, so both checks below
    // keep their starting values.
    game_->RequestPauseStatus(true);
    Frame(1.0 / 30);
    EXPECT_FALSE(game_->IsActionPause());
    EXPECT_EQ(game_->GetElapsedTime(), 0.0f);
}

TEST_F(FrameClock, TheAudioPlayersSeeThePauseWhileTheControllerLives) {
    using KorvoAudioDefinition::ActionPauseSource;
    ASSERT_TRUE(ActionPauseSource::Exists());
    game_->RequestPauseStatus(true);
    // The audio side sees the taken state, not the pending request, so it changes with the step.
    EXPECT_FALSE(ActionPauseSource::IsActionPause());
    Step();
    EXPECT_TRUE(ActionPauseSource::IsActionPause());
    // Once the controller is gone the source no longer exists, and its pause query falls back to
    // false instead of holding the last value, which was true.
    engine::Destroy(game_->gameObject());
    Step();
    EXPECT_FALSE(ActionPauseSource::Exists());
    EXPECT_FALSE(ActionPauseSource::IsActionPause());
}

}  // namespace
