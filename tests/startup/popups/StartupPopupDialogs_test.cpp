/*
 * Checks the start-up dialogs against real popups: each test calls a dialog method, finds the
 * popup it opened through the popup manager, and taps that popup's buttons. The outcome comes back
 * by a close action, by a task that completes, or by a call on the title return, which a journal
 * replaces here. Frames have to be run between a tap and a check wherever the answer arrives
 * through a task. Cases that reuse a popup let the earlier one go first.
 */
#include "startup/popups/StartupPopupDialogs.h"
#include "core/singletons/Installed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/LocalizationSettings.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/TitleReturn.h"
#include "outgame/ui/popups/PopupFixture.h"

namespace {

using popuptest::Category;

// Each method and each value of its flag leaves a different word, so comparing the whole list
// proves which call was made and that it was made once.
class JournalTitleReturn : public ITitleReturn {
  public:
    std::vector<std::string> calls;
    void GoToTitleScene(bool forceLoad) override { calls.push_back(forceLoad ? "reload" : "go"); }
    void ForceGoToTitle(bool forceLoad) override { calls.push_back(forceLoad ? "force reload" : "force"); }
};

// Expected texts are looked up by key in the same table, so the tests don't depend on the wording
// or the language. A missing key needs its own check, because both sides of a comparison would
// then show the same placeholder.
std::string Text(const char* key) {
    return engine::LocalizationSettings::GetLocalizedString("OutGameLocalizeTable", key);
}

// The dialogs on the real common popups of the content folder.
class StartupPopupDialogsTest : public popuptest::PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameCommonPopups(popupTable_);
    }
    void TearDown() override { PopupTest::TearDown(); }
    // Settles first so that the popup has opened before it is looked up; the result is null when
    // no popup of the category is open.
    PopupControllerBase* Shown(Category category) {
        Settle();
        return manager_->GetOpenningPopup<PopupControllerBase>(category);
    }

    StartupPopupDialogs dialogs_;
    // Must outlive the scope below that installs it, hence the order of the two fields.
    JournalTitleReturn title_;
    Installed<ITitleReturn>::Scope titleInstall_{title_};
};

TEST_F(StartupPopupDialogsTest, AMessageShowsItsTextsAndRunsItsCloseActionWhenItCloses) {
    // Captured by reference in the close action, so it counts how often the action ran: 0 while
    // the message is open, 1 after the tap.
    int closed = 0;
    dialogs_.OpenMessage({"KEY_TERMS_OF_SERVICE_POPUP_TITLE_TEXT",
                          "KEY_TERMS_OF_SERVICE_POPUP_DISAGREE_BODY_TEXT", false, 40.0f,
                          [&closed] { ++closed; }});
    PopupControllerBase* message = Shown(Category::MessagePopup);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextAt(message, "Frame/Title"), Text("KEY_TERMS_OF_SERVICE_POPUP_TITLE_TEXT"));
    EXPECT_EQ(TextAt(message, "Frame/Body"), Text("KEY_TERMS_OF_SERVICE_POPUP_DISAGREE_BODY_TEXT"));
    EXPECT_EQ(closed, 0);
    ASSERT_NO_FATAL_FAILURE(TapButton(message, "Frame/CloseButton"));
    EXPECT_EQ(closed, 1);
}

TEST_F(StartupPopupDialogsTest, AQuestionAnswersYesOnlyFromItsYesButton) {
    const struct {
        const char* button;
        bool yes;
    } cases[] = {
        {"Frame/YesButton", true}, {"Frame/NoButton", false}, {nullptr, false}};  // nullptr: the back key
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "back key");
        engine::Task<bool> answer =
            dialogs_.AskYesNo({"KEY_COMMON_INFO", "KEY_OPENING_MOVIE_SKIP_POPUP_MESSAGE",
                               "KEY_OPENING_MOVIE_SKIP_POPUP_SKIP_BUTTON", "KEY_CANCEL_LABEL"});
        PopupControllerBase* question = Shown(Category::YesNoSelectionPopup);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(TextAt(question, "Frame/Body"), Text("KEY_OPENING_MOVIE_SKIP_POPUP_MESSAGE"));
        EXPECT_EQ(TextAt(question, "Frame/YesButton/Label"),
                  Text("KEY_OPENING_MOVIE_SKIP_POPUP_SKIP_BUTTON"));
        // An open question leaves its task pending; without this check a task that completed at
        // once with the right value would pass.
        EXPECT_FALSE(answer.IsCompleted());
        if (c.button) {
            ASSERT_NO_FATAL_FAILURE(TapButton(question, c.button));
        } else {
            ASSERT_NO_FATAL_FAILURE(PressBackKey());
        }
        Run(3);
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.GetResult(), c.yes);
        Settle(70);  // gone, and the guarded buttons take a tap again
    }
}

TEST_F(StartupPopupDialogsTest, TheCacheConfirmationAnswersOnceItIsGoneAndBothResultsEndOnTheTitle) {
    // Both answers run through the same popup, so the second pass also shows that a confirmation
    // can be asked again after the first has gone.
    for (const bool decide : {true, false}) {
        SCOPED_TRACE(decide);
        engine::Task<bool> decided = dialogs_.ConfirmClearCacheAsync();
        PopupControllerBase* confirmation = Shown(Category::ClearCacheConfirmPopup);
        ASSERT_NE(confirmation, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapButton(confirmation, decide ? "Frame/DecideButton" : "Frame/CloseButton"));
        Run(1);
        EXPECT_FALSE(decided.IsCompleted()) << "still fading out";
        Settle(70);
        ASSERT_TRUE(decided.IsCompleted());
        EXPECT_EQ(decided.GetResult(), decide);
    }

    title_.calls.clear();
    dialogs_.OpenClearCacheResult(false);
    PopupControllerBase* failure = Shown(Category::MessagePopup);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(TextAt(failure, "Frame/Body"), Text("KEY_CLEAR_CACHE_FAILED_BODY"));
    // Guards the comparison above: if the key had no entry, popup and expectation would both hold
    // the missing-entry text and still be equal.
    EXPECT_NE(Text("KEY_CLEAR_CACHE_FAILED_BODY"),
              engine::LocalizationSettings::MissingEntryText("OutGameLocalizeTable",
                                                             "KEY_CLEAR_CACHE_FAILED_BODY"));
    EXPECT_EQ(manager_->GetOpenningPopup<PopupControllerBase>(Category::ClearCachePopup), nullptr)
        << "a failure is not called cleared";
    ASSERT_NO_FATAL_FAILURE(TapButton(failure, "Frame/CloseButton"));
    EXPECT_EQ(title_.calls, std::vector<std::string>{"force reload"});
    // Lets the failure message disappear and the tap guard run out before the next popup is opened
    // and tapped.
    Settle(70);

    title_.calls.clear();
    dialogs_.OpenClearCacheResult(true);
    PopupControllerBase* cleared = Shown(Category::ClearCachePopup);
    ASSERT_NE(cleared, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapButton(cleared, "Frame/DecideButton"));
    Run(3);
    EXPECT_EQ(title_.calls, std::vector<std::string>{"force reload"});
}

TEST_F(StartupPopupDialogsTest,
       TheTransferResultCompletesWhenClosedAndTheTitleReloadGoesThroughTheTitleReturn) {
    engine::Task<void> shown = dialogs_.ShowTransferResultAsync(false, {});
    PopupControllerBase* result = Shown(Category::GameDataTransferResultPopup);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(shown.IsCompleted());
    ASSERT_NO_FATAL_FAILURE(TapButton(result, "Frame/DecideButton"));
    Run(3);
    EXPECT_TRUE(shown.IsCompleted());

    dialogs_.ReloadTitleScene();
    // A plain "reload" stands for GoToTitleScene(true), while the cache results above go through
    // ForceGoToTitle(true) and leave "force reload".
    EXPECT_EQ(title_.calls, std::vector<std::string>{"reload"});
}

}  // namespace
