// The title's start-up sequence against the real local back end (korvo-server), the real popups,
// the loading overlay and the scene loader. No master-data server answers here, so a sequence that
// gets past the login ends at the master-data step with code 2.
#include "TitleSequenceFixture.h"

namespace {

using namespace startuptest;

TEST_F(TitleSequenceTest,
       ANewPlayerAgreesToTheTermsThenTheMasterDataStepFailsWithCode2AndTheTitleStaysUsable) {
    testsupport::LogCapture log({"master", "Master", "127.0.0.1:9"});
    engine::Task<void> sequence = title_->LoginAsync();
    // No frame has run yet, so the login has to block the back key and close the buttons before
    // its first wait.
    EXPECT_TRUE(LoginBlocked());
    EXPECT_FALSE(title_->CanClickButton());
    auto* terms = WaitForPopup<TermsOfServicePopup>(Category::TermsOfServicePopup);
    ASSERT_NE(terms, nullptr);
    EXPECT_FALSE(LoginBlocked()) << "the back key reaches the popup";
    ASSERT_NO_FATAL_FAILURE(Click(terms->agreeButton.Get()));
    // Agreeing is the only input needed; the opening movie and the failing master-data step follow
    // without another tap.
    ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted(); }));
    EXPECT_EQ(server_->Calls("SetTermsConfirmed"), 1);
    EXPECT_EQ(server_->Calls("setMovieWatched"), 1) << "a new player sees the opening movie";
    EXPECT_NE(FailureText().find("2"), std::string::npos);
    EXPECT_TRUE(title_->CanClickButton());
    EXPECT_FALSE(LoginBlocked());
    EXPECT_FALSE(overlay_->opened) << "the overlay closed";
}

TEST_F(TitleSequenceTest, ThePendingQuestIsAskedForASoloQuestAndAbortedAtOnceForAMultiplayerOneThenNoticed) {
    struct Case {
        int continueType;
        bool tapRestart;
        const char* restartFlag;
    };
    // The first case waits for the player's choice before sending anything. The second sends its
    // request first and then shows the same popup as a notice.
    for (const Case& c : {Case{1, true, "restart"}, Case{2, false, "abort"}}) {
        SCOPED_TRACE(c.restartFlag);
        testsupport::LogCapture log({"master", "Master", "127.0.0.1:9"});
        // The stored device and preferences are wiped so that the second round logs in as the
        // player seeded for it, not as the first round's.
        DeviceManager::Destroy();
        engine::PlayerPrefs::DeleteAll();
        const std::string userId =
            Seed({{"tutorialProgress", 1},
                  {"termsConfirmed", true},
                  {"openingMovieWatched", true},
                  {"pendingQuest", {{"stageId", 12}, {"continueType", c.continueType}}}});
        // The server's count runs on across the rounds, so each round is measured from here and
        // may add exactly one request.
        const int restartsBefore = server_->Calls("QuestRestart");
        engine::Task<void> sequence = title_->LoginAsync();
        auto* popup = WaitForPopup<InterruptionConfirmPopup>(Category::InterruptionConfirmPopup);
        ASSERT_NE(popup, nullptr);
        if (c.tapRestart) {
            EXPECT_EQ(server_->Calls("QuestRestart"), restartsBefore) << "asked before anything is sent";
            ASSERT_NO_FATAL_FAILURE(Click(popup->restartButton.Get()));
        } else {
            EXPECT_EQ(server_->Calls("QuestRestart"), restartsBefore + 1) << "aborted before the notice";
            EXPECT_TRUE(server_->Player(userId)["pendingQuest"].is_null());
            // The notice has no choice to make, so closing it is enough to let the sequence go on.
            popup->Close();
        }
        EXPECT_NE(FailureText().find("2"), std::string::npos);
        ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted(); }));
        EXPECT_EQ(server_->Calls("QuestRestart"), restartsBefore + 1);
        if (c.tapRestart) {
            ASSERT_NE(PlayerDataManager::Instance()->RestartData(), nullptr) << "the restart was answered";
        }
        EXPECT_FALSE(LoginBlocked());
        EXPECT_TRUE(title_->CanClickButton());
        // The failure popup from this round must be gone before the next, or its text could be
        // taken for the new round's.
        popups_->ForceClosePopupAll();
        ASSERT_TRUE(FramesUntil([&] {
            return popups_->GetOpenningPopup<ApplicationInitializeFailedPopup>(
                       Category::ApplicationInitializeFailedPopup) == nullptr;
        }));
        Frames(120);
    }
}

// Kept outside the fixture because the handler is a plain function and cannot capture a test
// object.
int criticalCount = 0;
void CountCritical(const KorvoCriticalExceptionHandler::ExceptionPtr&) {
    ++criticalCount;
}

// Giving up on the prompt ends the login as a connection failure the hub presents, so the
// start-up failure popup stays away.
TEST_F(TitleSequenceTest, WithTheBackEndStoppedTheNetworkErrorPromptShowsAndTheHubsFailureIsTheOnlyPopup) {
    criticalCount = 0;
    // Despite its name, RaiseEvent is used here to register the handler; the RemoveEvent call at
    // the end is its counterpart and names the same function.
    KorvoCriticalExceptionHandler::RaiseEvent(KorvoCriticalExceptionHandler::HandleException(CountCritical));
    testsupport::LogCapture log({"connect", "Connect", "refused", "Login", "login"});
    // Stopped before the login begins, so that its first request already finds no server.
    server_->Stop();
    engine::Task<void> sequence = title_->LoginAsync();
    ASSERT_TRUE(FramesUntil([&] { return sequence.IsCompleted(); }));
    EXPECT_GE(prompt_->shown, 1);
    EXPECT_TRUE(title_->CanClickButton());
    EXPECT_FALSE(LoginBlocked());
    // A start-up failure popup that opened late would show up within these frames.
    Frames(60);
    EXPECT_EQ(popups_->GetOpenningPopup<ApplicationInitializeFailedPopup>(
                  Category::ApplicationInitializeFailedPopup),
              nullptr);
    // The failure has to reach the hub exactly once, however often the prompt was shown before.
    EXPECT_EQ(criticalCount, 1);
    KorvoCriticalExceptionHandler::RemoveEvent(KorvoCriticalExceptionHandler::HandleException(CountCritical));
}

}  // namespace
