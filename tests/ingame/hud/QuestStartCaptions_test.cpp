// The quest start sound of the captions on the null audio device: 2300 ms of game time after the
// play began, also when a short timeline has closed the captions before, and never after a
// cancelled play.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineTracks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/support/InGameAudioFixture.h"
#include "ingame/hud/QuestStartCaptionsUI.h"

namespace {

using CommonSound = KorvoAudioDefinition::InGameCommonSound::Kind;

class CaptionsSoundTest : public ingametest::InGameAudioTest {
  protected:
    void SetUp() override {
        InGameAudioTest::SetUp();
        // The sound is registered up front, so that playing it gives a source that PlayingSources
        // can count.
        RegisterSound(CommonSound::QuestStartDirection);
    }
    // Captions whose timeline lasts `seconds`, built as the template would make them.
    QuestStartCaptionsUI* MakeCaptions(float seconds) {
        engine::GameObject* object = engine::GameObject::Create("QuestStartCaptionsUI");
        object->AddComponent<engine::RectTransform>();
        auto* group = object->AddComponent<engine::CanvasGroup>();
        auto* track = object->AddComponent<engine::CanvasGroupAlphaTrack>();
        track->target = group;
        // Alpha stays at 1 throughout. The two keys are there to give the timeline its length,
        // from 0 to `seconds`.
        track->times = {0.0f, seconds};
        track->values = {1.0f, 1.0f};
        auto* director = object->AddComponent<engine::PlayableDirector>();
        director->tracks = {track};
        engine::GameObject* label = engine::GameObject::Create("QuestNameText", object->transform());
        label->AddComponent<engine::RectTransform>();
        auto* captions = object->AddComponent<QuestStartCaptionsUI>();
        // The label and the director are filled in by hand after the component is added, so they
        // must be in place before PlayAsync is called.
        captions->questNameText = label->AddComponent<engine::Text>();
        captions->playableDirector = director;
        return captions;
    }
};

TEST_F(CaptionsSoundTest, AShortTimelineClosesAtOnceAndTheSoundStillPlaysLater) {
    QuestStartCaptionsUI* captions = MakeCaptions(0.9f);
    // Taken before the play, because the captions destroy their object: the reference then reads
    // as null, where a plain pointer would be left dangling.
    const engine::ObjectRef<engine::GameObject> ref = captions->gameObject();
    engine::Task<void> play = captions->PlayAsync("Grass Field", {});
    // The name is set within the call, before a frame has run.
    EXPECT_EQ(captions->questNameText->text(), "Grass Field");
    Step();
    EXPECT_TRUE(play.IsCompleted()) << "0.9 s truncates to no wait";
    EXPECT_EQ(ref.Get(), nullptr);
    // 2300 ms at 60 frames a second: the 138th frame.
    int frames = 1;
    // The limit of 300 frames ends the loop when no sound comes, and the check below then fails.
    while (PlayingSources() == 0 && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_NEAR(frames, 138, 2);
}

TEST_F(CaptionsSoundTest, ACancelledPlayPlaysNoSound) {
    // 3.2 s truncates to a wait of 3000 ms, so after 60 frames, one second, the play is still
    // running and the sound at 2300 ms is still to come.
    QuestStartCaptionsUI* captions = MakeCaptions(3.2f);
    engine::CancellationTokenSource source;
    engine::Task<void> play = captions->PlayAsync("Grass Field", source.Token());
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_FALSE(play.IsCompleted());
    source.Cancel();
    Step();
    ASSERT_TRUE(play.IsCompleted());
    // A cancelled play counts as completed, and the cancellation comes out as an exception when
    // the result is taken.
    EXPECT_THROW(play.GetResult(), engine::OperationCanceledException);
    captions->Dispose();
    // With the 61 frames before, this goes well past frame 138, where the sound would have
    // started.
    for (int i = 0; i < 200; ++i)
        Step();
    EXPECT_EQ(PlayingSources(), 0);
}

// The fraction is dropped and not rounded: 2.9 s waits 2000 ms, so the captions close 0.9 s before
// such a timeline ends, and below one second there is no wait.
TEST(CaptionsWait, TheTimelineIsTruncatedToWholeSeconds) {
    const struct {
        double seconds;
        int milliSeconds;
    } cases[] = {{2.9, 2000}, {0.9, 0}, {3.2, 3000}, {0.0, 0}, {1.0, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(QuestStartCaptionsUI::WaitMilliSeconds(c.seconds), c.milliSeconds) << c.seconds;
}

}  // namespace
