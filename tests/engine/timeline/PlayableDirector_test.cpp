/*
 * Checks a director that moves a clock and applies its tracks at the current time. The first
 * fixture builds a small scene by hand with its root switched off, so that a test can set fields
 * before activating it and then step frames of known length. After each step the tests read the
 * effects on the targets: alpha, active state and local position. Pausing, clamping, the choice of
 * clock and the destruction of tracks, targets and director are covered too. A second fixture
 * builds a timeline from JSON, to check references between objects and the refusal of bad keys.
 */
#include "engine/timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A timeline of 1 s: a canvas group fading in over 0.5 s, an object moving from (0, 0) to
// (10, 20) over 1 s, and a logo shown from 0.25 s on.
class PlayableDirectorTest : public looptest::LoopTest {
  protected:
    // The root is switched off before the director is added, so playback cannot begin until a test
    // activates it. The tracks are components of the root, while their targets are its children;
    // the director's duration is the latest end among its tracks, here 1 s.
    void SetUp() override {
        LoopTest::SetUp();
        root_ = GameObject::Create("Title");
        root_->SetActive(false);
        GameObject* ui = GameObject::Create("UI");
        ui->transform()->SetParent(root_->transform());
        ui->AddComponent<RectTransform>();
        group_ = ui->AddComponent<CanvasGroup>();
        logo_ = GameObject::Create("Logo");
        logo_->transform()->SetParent(root_->transform());
        logo_->SetActive(false);

        auto* fade = root_->AddComponent<CanvasGroupAlphaTrack>();
        fade->target = group_;
        fade->times = {0.0f, 0.5f};
        fade->values = {0.0f, 1.0f};
        auto* move = root_->AddComponent<LocalPositionTrack>();
        move->target = logo_;
        move->times = {0.0f, 1.0f};
        move->positions = {Vector3(0, 0, 0), Vector3(10, 20, 0)};
        auto* show = root_->AddComponent<ActivationTrack>();
        show->target = logo_;
        show->start = 0.25f;
        show->end = 1.0f;
        director_ = root_->AddComponent<PlayableDirector>();
        director_->tracks = {fade, move, show};
    }

    GameObject* root_ = nullptr;
    GameObject* logo_ = nullptr;
    CanvasGroup* group_ = nullptr;
    PlayableDirector* director_ = nullptr;
};

TEST_F(PlayableDirectorTest, PlaysWhenSwitchedOnAdvancesByTheFrameDeltaAndHoldsItsEnd) {
    EXPECT_DOUBLE_EQ(director_->duration(), 1.0);
    Frames(3, 0.1);
    EXPECT_EQ(director_->time(), 0.0) << "an inactive director does not play";
    EXPECT_EQ(director_->state(), PlayState::Paused);

    root_->SetActive(true);
    // Activation starts playback by itself, before any frame has run, since playOnAwake was left
    // at its default.
    EXPECT_EQ(director_->state(), PlayState::Playing);
    struct Step {
        double advance;
        double time;
        float alpha;
        bool logoActive;
        float logoX;
    };
    // Each row gives the frame's length and the state after it. In the second row the time is
    // 0.25, so alpha is 0.25 / 0.5 = 0.5, x is 10 * 0.25 = 2.5, and the logo shows because the
    // start of its span is included. The first row moves the logo while it is still inactive. The
    // last row would reach 1.25 but is held at 1.0, with the logo still shown.
    const Step steps[] = {{0.125, 0.125, 0.25f, false, 1.25f}, {0.125, 0.25, 0.5f, true, 2.5f},
                          {0.25, 0.5, 1.0f, true, 5.0f},       {0.25, 0.75, 1.0f, true, 7.5f},
                          {0.25, 1.0, 1.0f, true, 10.0f},      {0.25, 1.0, 1.0f, true, 10.0f}};
    for (const Step& step : steps) {
        Frame(step.advance);
        // Placed after the frame, so that a failure reports the time that was reached.
        SCOPED_TRACE(director_->time());
        EXPECT_NEAR(director_->time(), step.time, 1e-6);
        EXPECT_NEAR(group_->alpha(), step.alpha, 1e-5);
        EXPECT_EQ(logo_->activeSelf(), step.logoActive);
        EXPECT_NEAR(logo_->transform()->localPosition().x, step.logoX, 1e-4);
    }
    EXPECT_EQ(director_->state(), PlayState::Playing) << "it holds the end while playing";
    EXPECT_NEAR(logo_->transform()->localPosition().y, 20.0f, 1e-4);
}

TEST_F(PlayableDirectorTest, PauseStopsTheClockEvaluateAppliesAtOnceAndResumeGoesOn) {
    // Both fields must be set while the root is inactive, because activating it is what would
    // start playback.
    director_->playOnAwake = false;
    director_->initialTime = 0.25;
    root_->SetActive(true);
    Frame(0.1);
    // Without Play the time stays 0; the initial time is taken over only when Play is called.
    EXPECT_EQ(director_->time(), 0.0);
    director_->Play();
    EXPECT_DOUBLE_EQ(director_->time(), 0.25);
    Frame(0.125);
    // The clock stands at 0.25 + 0.125 = 0.375, and the fade over 0.5 s gives 0.375 / 0.5 = 0.75.
    EXPECT_NEAR(group_->alpha(), 0.75f, 1e-5);

    director_->Pause();
    director_->SetTime(0.0);
    Frames(4, 0.1);
    EXPECT_EQ(director_->time(), 0.0);
    EXPECT_NEAR(group_->alpha(), 0.75f, 1e-5) << "a new time is applied only when evaluated";
    // Evaluate works while paused and applies time 0 to the tracks: alpha goes to 0 and the logo
    // is hidden, as its span starts at 0.25.
    director_->Evaluate();
    EXPECT_NEAR(group_->alpha(), 0.0f, 1e-5);
    EXPECT_FALSE(logo_->activeSelf());

    director_->Resume();
    Frame(0.25);
    EXPECT_NEAR(director_->time(), 0.25, 1e-6) << "resumed from the current time, not the initial one";
    director_->Play();  // while playing: nothing
    EXPECT_NEAR(director_->time(), 0.25, 1e-6);
    director_->SetTime(5.0);
    EXPECT_DOUBLE_EQ(director_->time(), 1.0) << "clamped to the duration";
    // SetTime only moved the clock. This frame applies it, and since the time is held at the end,
    // x becomes the last key's 10.
    Frame(0.1);
    EXPECT_NEAR(logo_->transform()->localPosition().x, 10.0f, 1e-4);
}

TEST_F(PlayableDirectorTest, TheUpdateModeChoosesWhichClockMovesIt) {
    struct Case {
        DirectorUpdateMode mode;
        float timeScale;
        double after;  // two frames of 0.1 s
    };
    const Case cases[] = {
        {DirectorUpdateMode::GameTime, 1.0f, 0.2}, {DirectorUpdateMode::GameTime, 0.5f, 0.1},
        {DirectorUpdateMode::GameTime, 0.0f, 0.0}, {DirectorUpdateMode::UnscaledGameTime, 0.0f, 0.2},
        {DirectorUpdateMode::Manual, 1.0f, 0.0},
    };
    // One playing director serves all cases, so each case first sets the time back to 0.
    root_->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at scale " << c.timeScale);
        director_->SetTime(0.0);
        director_->timeUpdateMode = c.mode;
        Time::SetTimeScale(c.timeScale);
        // Two frames of 0.1 s at scale 0.5 give 0.1 s of game time. The unscaled clock still gives
        // 0.2 s at scale 0, and in Manual mode frames do not move the director at all.
        Frames(2, 0.1);
        EXPECT_NEAR(director_->time(), c.after, 1e-6);
    }
    // The time scale belongs to Time and not to the director, so it is put back by hand.
    Time::SetTimeScale(1.0f);
}

TEST_F(PlayableDirectorTest, DestroyedTracksAndTargetsAreSkippedAndADestroyedDirectorTouchesNothing) {
    root_->SetActive(true);
    Frame(0.1);
    EXPECT_NEAR(logo_->transform()->localPosition().x, 1.0f, 1e-4);
    // Destruction takes effect at the end of the next frame. The track therefore still moves the
    // logo to x = 2 at time 0.2, and the frame after that leaves it there.
    Destroy(root_->GetComponent<LocalPositionTrack>());
    Frame(0.1);  // destroyed at the end of this frame
    Frame(0.1);
    EXPECT_NEAR(logo_->transform()->localPosition().x, 2.0f, 1e-4) << "the destroyed track moves it no more";
    EXPECT_DOUBLE_EQ(director_->duration(), 1.0) << "the activation track still ends at 1 s";
    Destroy(root_->GetComponent<ActivationTrack>());
    // Destroys a target while the director plays. The logo_ pointer must not be read from here on.
    Destroy(logo_);
    Frame(0.1);
    // The duration is worked out again from the tracks that are left: only the fade remains, and
    // its last key is at 0.5 s.
    EXPECT_DOUBLE_EQ(director_->duration(), 0.5);
    EXPECT_NEAR(director_->time(), 0.4, 1e-6);

    // The canvas group outlives the director: nothing moves it once the director is gone.
    group_->gameObject()->transform()->SetParent(nullptr);
    Destroy(root_);
    Frame(0.1);
    // A director still at work would pass 0.5 s in these frames and set alpha to 1, so the value
    // 0.125 can only survive if nothing plays any more.
    group_->SetAlpha(0.125f);
    Frames(3, 0.1);
    EXPECT_EQ(group_->alpha(), 0.125f);
}

class TimelineTemplateTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        RegisterEngineComponents(registry_);
        RegisterTimelineComponents(registry_);
    }
    // Only the fields of the alpha track vary; the caller passes them as a JSON object. The
    // director on the root refers to tracks on children that appear later in the text, so
    // references must be resolved across the whole tree.
    GameObject* Build(const std::string& trackFields) {
        const std::string json = R"({"root": {"name": "Movie", "components": [
            {"type": "PlayableDirector", "fields": {"playOnAwake": false, "initialTime": 0.5, "timeUpdateMode": 1,
              "tracks": [{"ref": "Frame", "component": "CanvasGroupAlphaTrack"},
                         {"ref": "Shutter", "component": "ActivationTrack"}]}}],
          "children": [
            {"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
              {"type": "CanvasGroupAlphaTrack", "fields": )" +
                                 trackFields + R"(}]},
            {"name": "Shutter", "components": [
              {"type": "ActivationTrack", "fields": {"target": {"ref": "Frame"}, "start": 0, "end": 3}}]}]}})";
        return ObjectTemplate::Parse("Movie", json).Instantiate(registry_);
    }
    ComponentRegistry registry_;
};

TEST_F(TimelineTemplateTest, ATemplateTimelinePlaysItsTracksAndBadKeysFailNamingTheField) {
    GameObject* movie = Build(R"({"target": {"ref": "Frame", "component": "CanvasGroup"},
                                  "times": [0, 1, 2], "values": [0, 1, 0.5]})");
    auto* director = movie->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->state(), PlayState::Paused);
    // The shutter's activation track ends at 3 s, later than the alpha track's last key at 2 s.
    EXPECT_DOUBLE_EQ(director->duration(), 3.0);
    // The template gives the mode as the number 1.
    EXPECT_EQ(director->timeUpdateMode, DirectorUpdateMode::UnscaledGameTime);
    director->Play();
    Frame(1.0);
    // Play starts from the initial time 0.5 and the frame adds 1.0. At 1.5 s the alpha is halfway
    // between the keys 1 and 0.5, which is 0.75.
    EXPECT_NEAR(movie->transform()->Find("Frame")->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0.75f,
                1e-5);

    // These fields leave out the target, yet the expected error is about the keys: times out of
    // order, a different number of times and values, and a negative time.
    const struct {
        const char* fields;
        const char* fragment;
    } cases[] = {
        {R"({"times": [0, 2, 1], "values": [0, 1, 0]})", "'times' is not in ascending order"},
        {R"({"times": [0, 1], "values": [0]})", "'times' has 2 keys for 1 values"},
        {R"({"times": [-1], "values": [0]})", "not a time in seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            Build(c.fields);
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            EXPECT_NE(what.find("object 'Frame', CanvasGroupAlphaTrack"), std::string::npos) << what;
        }
    }
}

}  // namespace
