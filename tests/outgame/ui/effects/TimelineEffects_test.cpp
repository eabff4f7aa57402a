// The timeline effects on the real loop: a sound clip sounds once per entry of the play head (again
// after a replay, never while its bound object is inactive), an object's sound at each enabling,
// and the effect player's wait for the end, for a stop from elsewhere and for its destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/effects/TimelineEffectPlayer.h"
#include "outgame/ui/effects/TimelineOutGameSe.h"

namespace {

using Played = std::vector<std::string>;

// Each test steps the loop by a fixed 0.1 s, so the play head's place follows from the frames run.
// The fixture's sounds_ log adds up within a test, so later expectations include earlier plays.
class TimelineEffectsTest : public outgameuitest::KitTest {
  protected:
    // An effect object whose director plays one sound track over two seconds.
    void MakeEffect(float clipStart, int kind) {
        effect_ = engine::GameObject::Create("Effect");
        director_ = effect_->AddComponent<engine::PlayableDirector>();
        director_->playOnAwake = false;
        track_ = effect_->AddComponent<TimelineOutGameSeTrack>();
        // The second clip fixes the length: 1.5 + 0.5 ends the track at 2.0 s with either start
        // used here, 0.0 or 0.2. Its kind 0 adds nothing to the log, so only the first clip can be
        // heard.
        track_->clips = {{clipStart, 0.5f, kind}, {1.5f, 0.5f, 0}};
        director_->tracks = {track_};
        player_ = effect_->AddComponent<TimelineEffectPlayer>();
        player_->playableDirector = director_;
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, where the cast alone would
    // truncate an inexact product: 2.5 gives 25 frames, 0.3 gives 3.
    void Seconds(double seconds) { Run(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    engine::GameObject* effect_ = nullptr;
    engine::PlayableDirector* director_ = nullptr;
    TimelineOutGameSeTrack* track_ = nullptr;
    TimelineEffectPlayer* player_ = nullptr;
};

TEST_F(TimelineEffectsTest, AClipSoundsOncePerEntryAndNotWhileItsBoundObjectIsInactive) {
    MakeEffect(0.2f, 7);
    EXPECT_DOUBLE_EQ(director_->duration(), 2.0);
    engine::Task<void> first = player_->Play();
    Seconds(2.5);
    ASSERT_TRUE(first.IsCompleted());
    // Rethrows a failure of the play, which IsCompleted alone would not show.
    first.GetResult();
    EXPECT_EQ(sounds_.played, (Played{"out-game 7"})) << "five frames inside the clip, one sound";

    engine::Task<void> again = player_->Play();
    Seconds(2.5);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(sounds_.played, (Played{"out-game 7", "out-game 7"})) << "a replay enters the clip again";

    engine::GameObject* bound = engine::GameObject::Create("Bound");
    bound->SetActive(false);
    // Bound only now, so the track that has sounded twice falls silent; the play itself still runs
    // to its end.
    track_->boundObject = bound;
    engine::Task<void> silent = player_->Play();
    Seconds(2.5);
    ASSERT_TRUE(silent.IsCompleted());
    EXPECT_EQ(sounds_.played.size(), 2u) << "the bound object is inactive";
}

TEST_F(TimelineEffectsTest, TheTrackOfATemplateReadsItsClips) {
    const engine::ObjectTemplate effect =
        engine::ObjectTemplate::Parse("Effect", R"({"root": {"name": "Effect", "components": [
        {"type": "TimelineOutGameSeTrack", "fields": {"starts": [0, 1.25], "kinds": [3, 4], "durations": [0.25]}}]}})");
    const TimelineOutGameSeTrack* track =
        effect.Instantiate(registry_)->GetComponent<TimelineOutGameSeTrack>();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->clips.size(), 2u);
    EXPECT_FLOAT_EQ(track->clips[0].duration, 0.25f);
    // Two starts but one duration: the second clip takes the default, and 1.25 + 0.5 gives the end
    // of 1.75.
    EXPECT_FLOAT_EQ(track->clips[1].duration, TimelineOutGameSeClip::kDefaultDuration);
    EXPECT_EQ(track->clips[1].kind, 4);
    EXPECT_DOUBLE_EQ(track->End(), 1.75);
    // Kinds, unlike durations, may not be fewer than the starts. Parsing and instantiating share
    // one expectation, so it holds whichever throws.
    EXPECT_ANY_THROW(engine::ObjectTemplate::Parse("Bad", R"({"root": {"name": "Bad", "components": [
        {"type": "TimelineOutGameSeTrack", "fields": {"starts": [0, 1], "kinds": [3]}}]}})")
                         .Instantiate(registry_));
}

TEST_F(TimelineEffectsTest, AnObjectSoundsEachTimeItIsEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Mark");
    object->SetActive(false);
    // Added while the object is inactive, so the kind is set before the first enabling. No frame
    // is run in this test: the sound comes within SetActive.
    object->AddComponent<TimelinePlayOutGameSe>()->kind = 12;
    engine::GameObject* silent = engine::GameObject::Create("Silent");
    silent->AddComponent<TimelinePlayOutGameSe>();
    for (int i = 0; i < 2; ++i) {
        object->SetActive(true);
        object->SetActive(false);
    }
    silent->SetActive(false);
    silent->SetActive(true);
    EXPECT_EQ(sounds_.played, (Played{"out-game 12", "out-game 12"}));
}

TEST_F(TimelineEffectsTest, PlayEndsAtTheEndAtAStopOrAsCancelledWithItsObject) {
    MakeEffect(0.0f, 0);
    player_->inactiveOnEnd = true;
    effect_->SetActive(false);
    engine::Task<void> toTheEnd = player_->Play();
    EXPECT_TRUE(effect_->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(toTheEnd.IsCompleted());
    Seconds(1.1);
    ASSERT_TRUE(toTheEnd.IsCompleted());
    toTheEnd.GetResult();
    EXPECT_FALSE(effect_->activeSelf()) << "inactive at its end";

    engine::Task<void> stopped = player_->Play();
    Seconds(0.3);
    director_->Pause();
    Run(1);
    ASSERT_TRUE(stopped.IsCompleted()) << "a stop from elsewhere ends the wait at the next frame";
    // Still short of the 2.0 s end, so it was the pause that ended the wait.
    EXPECT_LT(director_->time(), 1.0);

    engine::Task<void> destroyed = player_->Play();
    Seconds(0.3);
    engine::Object::Destroy(effect_);
    Run(2);
    // Destruction must still complete the task, or whoever awaits it would wait forever; the
    // cancellation surfaces from GetResult.
    ASSERT_TRUE(destroyed.IsCompleted());
    EXPECT_THROW(destroyed.GetResult(), engine::OperationCanceledException);
}

}  // namespace
