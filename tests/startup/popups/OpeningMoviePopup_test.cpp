/*
 * Opens the opening movie popup and advances frames by hand to check how the timeline, the music
 * and the skip question act on each other. SetUp puts a music source behind the audio manager,
 * opens the popup, starts the music and then the movie, whose task the tests watch for the end of
 * the fade-out. Skip questions go to a recording double, so a test picks the moment and the
 * answer.
 */
#include "startup/popups/OpeningMoviePopup.h"
#include "core/singletons/Installed.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordingDialogs.h"
#include "audio/BuildInAudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/task/CompletionSource.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/popups/PopupFixture.h"
#include "startup/popups/StartupPopupComponents.h"
#include "startup/popups/StartupPopupNeighbours.h"

namespace {

using popuptest::Category;

// The opening movie of the sample content (9 s) with the built-in music's source.
class OpeningMoviePopupTest : public popuptest::PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it has to be
        // tested here before anything builds on it.
        if (HasFatalFailure()) return;
        engine::RegisterTimelineComponents(registry_);
        RegisterStartupPopups(popupTable_);
        engine::GameObject* sounds = engine::GameObject::Create("BuildInAudio");
        music_ = sounds->AddComponent<engine::AudioSource>();
        sounds->AddComponent<BuildInAudioManager>()->SetSource(BuildInAudioManager::Source::openningMovieBgm,
                                                               music_);
        popup_ =
            Open<OpeningMoviePopup>(Category::OpeningMoviePopup, std::make_shared<OutGamePopupParamBase>());
        ASSERT_NE(popup_, nullptr);
        BuildInAudioManager::Play(BuildInAudioManager::BGM::OPENNING, 1.0f);
        // The task is kept rather than waited for: the frames run by the tests carry it on, and it
        // completes after the fade-out, not when the timeline ends.
        movie_ = popup_->StartAnimationAsync({});
    }
    void TearDown() override { PopupTest::TearDown(); }
    engine::PlayableDirector* Director() const { return popup_->openingMoviePlayableDirector.Get(); }
    float RootAlpha() const { return popup_->rootCanvasGroup->alpha(); }

    // Declared before the installing scope, so it is destroyed after it and stays valid for as
    // long as it is installed.
    startuptest::RecordingDialogs dialogs_;
    Installed<IStartupDialogs>::Scope dialogsInstall_{dialogs_};
    engine::AudioSource* music_ = nullptr;
    OpeningMoviePopup* popup_ = nullptr;
    engine::Task<void> movie_;
};

TEST_F(OpeningMoviePopupTest, TheMoviePlaysToItsEndThenFadesOutAndSwitchesItsObjectOff) {
    ASSERT_NE(Director(), nullptr);
    EXPECT_DOUBLE_EQ(Director()->duration(), 9.0);
    EXPECT_TRUE(popup_->IsMoviePlaying());
    Run(2);
    EXPECT_EQ(RootAlpha(), 1.0f);
    EXPECT_EQ(popup_->flame->transform()->localScale(), engine::Vector3::one) << "no opening animation";

    ASSERT_NO_FATAL_FAILURE(PressBackKey());  // refused by the popup, and swallowed
    Run(85, 0.1);                             // 8.5 s more
    EXPECT_TRUE(popup_->IsMoviePlaying());
    EXPECT_FALSE(popup_->IsClose());
    // The 8.5 s above and these 0.6 s make 9.1 s, just past the 9 s timeline, so the fade-out has
    // hardly begun.
    Run(6, 0.1);
    EXPECT_FALSE(popup_->IsMoviePlaying()) << "the end of the timeline ends the wait";
    popup_->OnSkip({}).Forget();  // too late: nothing to skip, the music is left alone
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_EQ(music_->volume(), 1.0f);
    // Two steps of 0.1 s land inside the fade, where alpha is strictly between 0 and 1; three more
    // finish it and complete the task.
    Run(2, 0.1);
    EXPECT_LT(RootAlpha(), 1.0f);
    EXPECT_GT(RootAlpha(), 0.0f);
    EXPECT_FALSE(movie_.IsCompleted());
    Run(3, 0.1);
    ASSERT_TRUE(movie_.IsCompleted());
    EXPECT_EQ(RootAlpha(), 0.0f);
    EXPECT_FALSE(popup_->gameObject()->activeSelf());
    EXPECT_FALSE(popup_->IsClose()) << "not closed through the popup manager";
    EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(OpeningMoviePopupTest, DecliningTheSkipResumesMovieAndMusicAndAcceptingItEndsTheMovie) {
    Run(20, 0.1);
    ASSERT_NO_FATAL_FAILURE(TapButton(popup_, "SkipButton"));
    ASSERT_EQ(dialogs_.questions.size(), 1u);
    // A push_back may move the vector's elements, so this reference is good until the second
    // question is recorded and is not used after that.
    const StartupQuestion& question = dialogs_.questions[0];
    EXPECT_EQ(question.titleKey, "KEY_COMMON_INFO");
    EXPECT_EQ(question.bodyKey, "KEY_OPENING_MOVIE_SKIP_POPUP_MESSAGE");
    EXPECT_EQ(question.yesKey, "KEY_OPENING_MOVIE_SKIP_POPUP_SKIP_BUTTON");
    EXPECT_EQ(question.noKey, "KEY_CANCEL_LABEL");
    const double pausedAt = Director()->time();
    Run(10, 0.1);
    EXPECT_EQ(Director()->time(), pausedAt) << "paused while the question is open";
    EXPECT_EQ(music_->volume(), 0.0f) << "the music faded out and paused";

    dialogs_.Answer(false);
    Run(10, 0.1);
    // Ten steps of 0.1 s add 1.0 s to the paused time, so the time spent paused is not caught up;
    // the tolerance absorbs rounding.
    EXPECT_NEAR(Director()->time(), pausedAt + 1.0, 1e-3);
    EXPECT_EQ(music_->volume(), 1.0f);
    EXPECT_TRUE(popup_->IsMoviePlaying());

    Run(70);  // guarded buttons take one tap a second
    ASSERT_NO_FATAL_FAILURE(TapButton(popup_, "SkipButton"));
    ASSERT_EQ(dialogs_.questions.size(), 2u);
    dialogs_.Answer(true);
    Run(2);
    EXPECT_FALSE(popup_->IsMoviePlaying());
    Run(5, 0.1);
    ASSERT_TRUE(movie_.IsCompleted());
    EXPECT_FALSE(popup_->gameObject()->activeSelf());
    EXPECT_LT(Director()->time(), Director()->duration()) << "skipped before its end";
}

}  // namespace
