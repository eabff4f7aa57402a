/*
 * Opens the connection-error prompt through the popup manager and checks how its task ends. A
 * popup closed by one of its buttons or the back key answers Retry, one destroyed without closing
 * answers BackToTitle, and a cancelled token makes reading the result throw. Show starts the
 * prompt and leaves the running task with the test, which then acts on the returned popup and
 * reads the task once frames have run.
 */
#include <gtest/gtest.h>

#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/NetworkConnectionErrorPrompt.h"

using namespace popuptest;

namespace {

class NetworkConnectionErrorPromptTest : public CommonPopupTest {
  protected:
    // Shows the prompt and runs until its popup is up; nullptr when none came.
    PopupControllerBase* Show(engine::Task<NetworkErrorChoice>& shown, engine::CancellationToken token = {}) {
        shown = prompt_.ShowAsync(std::move(token));
        Run(3);
        const PopupManager::PopupInfo* front = manager_->GetFrontPopup();
        if (!front) return nullptr;
        // EXPECT, because gtest's ASSERT macros need a function returning void. The null case has
        // returned above, and the tests assert on the returned pointer.
        EXPECT_EQ(front->Category, Category::NetworkConnectionErrorPopup);
        EXPECT_TRUE(front->IsFront);
        Settle();
        return front->Controller.Get();
    }
    NetworkConnectionErrorPrompt prompt_;
};

TEST_F(NetworkConnectionErrorPromptTest, ClosingThePopupAsksForARetry) {
    // Each round shows the same prompt_ again, so an answered prompt must be ready for another
    // popup.
    for (const char* how : {"Frame/OkButton", "Frame/CloseButton", "back key"}) {
        SCOPED_TRACE(how);
        engine::Task<NetworkErrorChoice> shown;
        PopupControllerBase* popup = Show(shown);
        ASSERT_NE(popup, nullptr);
        PastTapInterval();
        ASSERT_NO_FATAL_FAILURE(TapBeside());
        EXPECT_FALSE(popup->IsClose()) << "a tap beside the popup does nothing";
        PastTapInterval();
        // Compared as a std::string, since == on two const char* would compare addresses.
        if (std::string(how) == "back key") {
            ASSERT_NO_FATAL_FAILURE(PressBackKey());
        } else {
            ASSERT_NO_FATAL_FAILURE(TapButton(popup, how));
        }
        Settle();
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_EQ(shown.GetResult(), NetworkErrorChoice::Retry);
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
}

TEST_F(NetworkConnectionErrorPromptTest, APopupDestroyedWithoutClosingGivesUp) {
    engine::Task<NetworkErrorChoice> shown;
    ASSERT_NE(Show(shown), nullptr);
    manager_->DestroyAllPopup();
    Run(3);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), NetworkErrorChoice::BackToTitle);
}

TEST_F(NetworkConnectionErrorPromptTest, ACancelledTokenClosesThePopupAndEndsCancelled) {
    engine::CancellationTokenSource source;
    engine::Task<NetworkErrorChoice> shown;
    PopupControllerBase* popup = Show(shown, source.Token());
    ASSERT_NE(popup, nullptr);
    // The task is checked after two frames, the empty popup list only after Settle.
    source.Cancel();
    Run(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_THROW(shown.GetResult(), engine::OperationCanceledException);
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

}  // namespace
