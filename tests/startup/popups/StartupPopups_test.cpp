/*
 * Tests the terms of service popup and the two account deletion popups with the back end and the
 * dialogs replaced by doubles. A tap starts a request that stays pending until the test answers
 * it, so the states before, during and after the answer can each be checked. Close results are
 * read from the task of WaitUntilClosePopup, taken before the tap that closes the popup. Messages
 * are recorded, and their close actions run when the test calls them. The quit request is static
 * state, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingDialogs.h"
#include "core/singletons/Installed.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/platform/Application.h"
#include "engine/task/CompletionSource.h"
#include "engine/ui/Text.h"
#include "outgame/ui/popups/PopupFixture.h"
#include "startup/popups/StartupPopupComponents.h"
#include "startup/popups/StartupPopupNeighbours.h"
#include "startup/popups/TermsOfServicePopup.h"
#include "startup/popups/UserDataDeleteConfirmPopup.h"
#include "startup/popups/UserDataDeleteFinalConfirmPopup.h"

namespace {

using popuptest::Category;

// The back end: each request waits until the test answers it.
class FakeBackend : public ITermsOfServiceBackend, public IAccountDeletionBackend {
  public:
    // Counted when the request starts, not when it is answered, so a tap that was ignored shows as
    // an unchanged number.
    int termsRequests = 0;
    int deleteRequests = 0;

    engine::Task<bool> SetTermsConfirmedAsync() override {
        ++termsRequests;
        return Pending();
    }
    engine::Task<bool> AccountDeleteAsync() override {
        ++deleteRequests;
        return Pending();
    }
    void Answer(bool succeeded) {
        // Completing the source may resume code that starts another request and replaces pending_;
        // the local copy keeps this answer tied to the request it was meant for.
        engine::CompletionSource<bool> answer = pending_;
        answer.TrySetResult(succeeded);
    }

  private:
    engine::Task<bool> Pending() {
        // A source takes one result, so each request gets a new one. A failed request followed by
        // a retry therefore has two separate tasks, and Answer reaches the latest.
        pending_ = engine::CompletionSource<bool>();
        return pending_.GetTask();
    }
    engine::CompletionSource<bool> pending_;
};

class StartupPopupsTest : public popuptest::PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterStartupPopups(popupTable_);
        // The quit flag belongs to the application, not to the fixture, so a request left by an
        // earlier test would otherwise be seen here. TearDown clears it again for the tests that
        // follow.
        engine::Application::ResetQuitForTests();
    }
    void TearDown() override {
        engine::Application::ResetQuitForTests();
        PopupTest::TearDown();
    }

    TermsOfServicePopup* OpenTerms() {
        auto* popup = Open<TermsOfServicePopup>(Category::TermsOfServicePopup,
                                                std::make_shared<TermsOfServicePopupParam>());
        // ASSERT_NE can't be used in a function that returns a value, so a popup that failed to
        // open is reported here and null is returned.
        EXPECT_NE(popup, nullptr);
        Settle();
        return popup;
    }
    bool IsOpen(Category category) const { return manager_->GetOpenningPopup<PopupControllerBase>(category); }

    // One object serves both back-end interfaces. It and the dialogs are declared before the
    // scopes that install them, so they are destroyed after those scopes.
    FakeBackend backend_;
    startuptest::RecordingDialogs dialogs_;
    Installed<ITermsOfServiceBackend>::Scope termsInstall_{backend_};
    Installed<IAccountDeletionBackend>::Scope deletionInstall_{backend_};
    Installed<IStartupDialogs>::Scope dialogsInstall_{dialogs_};
};

// Gives null while the popup's wait is still pending, which IsAgree then counts as no agreement.
std::shared_ptr<IResultPopup> ResultOf(engine::Task<std::shared_ptr<IResultPopup>>& closed) {
    return closed.IsCompleted() ? closed.GetResult() : nullptr;
}

// The cast gives null for a missing result and for a result of another type, so a popup closed
// without a terms result counts as not agreed.
bool IsAgree(const std::shared_ptr<IResultPopup>& result) {
    auto* terms = dynamic_cast<TermsOfServicePopup::Result*>(result.get());
    return terms && terms->IsAgree;
}

TEST_F(StartupPopupsTest, TheTermsCloseAsAgreedOnlyOnceTheBackEndRecordedTheAgreement) {
    TermsOfServicePopup* popup = OpenTerms();
    engine::Task<std::shared_ptr<IResultPopup>> closed = popup->WaitUntilClosePopup();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/AgreeButton"));
    EXPECT_EQ(backend_.termsRequests, 1);
    Run(5);
    EXPECT_FALSE(closed.IsCompleted()) << "open until the back end answers";

    backend_.Answer(false);  // the hub reports the failure; the popup stays
    Run(5);
    EXPECT_FALSE(closed.IsCompleted());
    EXPECT_FALSE(popup->IsAgreementRecorded());
    EXPECT_TRUE(dialogs_.messages.empty());

    // Without this wait the second tap would fall within the guard time of the first and no second
    // request would be sent.
    Run(70);  // guarded buttons take one tap a second
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/AgreeButton"));
    EXPECT_EQ(backend_.termsRequests, 2);
    backend_.Answer(true);
    Run(3);
    ASSERT_TRUE(closed.IsCompleted());
    EXPECT_TRUE(IsAgree(ResultOf(closed)));
    EXPECT_TRUE(dialogs_.messages.empty()) << "no refusal message";
    Settle();
    EXPECT_FALSE(IsOpen(Category::TermsOfServicePopup));
}

TEST_F(StartupPopupsTest, EveryOtherCloseOfTheTermsIsARefusalWhoseMessageReloadsTheTitle) {
    enum class Way { Disagree, BackKey, AgreeThenDisagree };
    for (Way way : {Way::Disagree, Way::BackKey, Way::AgreeThenDisagree}) {
        SCOPED_TRACE(static_cast<int>(way));
        dialogs_.messages.clear();
        dialogs_.calls.clear();
        TermsOfServicePopup* popup = OpenTerms();
        engine::Task<std::shared_ptr<IResultPopup>> closed = popup->WaitUntilClosePopup();
        ASSERT_NO_FATAL_FAILURE(TapBeside());  // neither closes nor refuses
        Run(3);
        EXPECT_FALSE(closed.IsCompleted());
        switch (way) {
            case Way::Disagree:
                ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DisagreeButton"));
                break;
            case Way::BackKey:
                ASSERT_NO_FATAL_FAILURE(PressBackKey());
                break;
            // The request is still unanswered when the refusal is tapped, so an agreement is
            // pending while the popup closes as refused.
            case Way::AgreeThenDisagree:
                ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/AgreeButton"));
                Run(70);
                ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DisagreeButton"));
                break;
        }
        Run(3);
        ASSERT_TRUE(closed.IsCompleted());
        EXPECT_FALSE(IsAgree(ResultOf(closed)));
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const StartupMessage& message = dialogs_.messages[0];
        EXPECT_EQ(message.titleKey, "KEY_TERMS_OF_SERVICE_POPUP_TITLE_TEXT");
        EXPECT_EQ(message.bodyKey, "KEY_TERMS_OF_SERVICE_POPUP_DISAGREE_BODY_TEXT");
        EXPECT_FALSE(message.titleAutoSize);
        // The message takes over the font size of the terms' own title, so the expected value is
        // read from the popup instead of being written here.
        EXPECT_EQ(message.titleFontSize, static_cast<float>(popup->titleText->fontSize()));
        ASSERT_TRUE(message.closeAction);
        // The recorder doesn't run close actions, so the reload appears in the calls because of
        // this line, not because the popup closed.
        message.closeAction();
        EXPECT_EQ(dialogs_.calls, std::vector<std::string>{"reload"});
        if (way == Way::AgreeThenDisagree) {
            backend_.Answer(true);  // too late: the refusal stands
            Run(2);
            EXPECT_FALSE(IsAgree(ResultOf(closed)));
            EXPECT_EQ(dialogs_.messages.size(), 1u);
        }
        Settle();
        EXPECT_FALSE(IsOpen(Category::TermsOfServicePopup));
    }
}

// The hub's return to the title closes the terms by force, also after the agree button (its
// request failed, or is acknowledged only once the popup is closing): no refusal message, no
// reload, and no agreement either.
TEST_F(StartupPopupsTest, AForcedCloseOfTheTermsIsNeitherARefusalNorAnAgreement) {
    enum class Agree { Never, Failed, AcknowledgedAfterTheClose };
    for (Agree agree : {Agree::Never, Agree::Failed, Agree::AcknowledgedAfterTheClose}) {
        SCOPED_TRACE(static_cast<int>(agree));
        dialogs_.messages.clear();
        dialogs_.calls.clear();
        TermsOfServicePopup* popup = OpenTerms();
        engine::Task<std::shared_ptr<IResultPopup>> closed = popup->WaitUntilClosePopup();
        // Failed is answered before the forced close, AcknowledgedAfterTheClose only after the
        // close has completed. Never skips the button and shows the plain forced close.
        if (agree != Agree::Never) {
            ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/AgreeButton"));
        }
        if (agree == Agree::Failed) {
            backend_.Answer(false);
            Run(3);
        }
        manager_->ForceClosePopupAll();
        Run(3);
        ASSERT_TRUE(closed.IsCompleted());
        if (agree == Agree::AcknowledgedAfterTheClose) {
            backend_.Answer(true);
            Run(1);
        }
        EXPECT_FALSE(IsAgree(ResultOf(closed)));
        // The popup's own result is read as well as the task's, since a late acknowledgement could
        // still change it after the task has completed.
        EXPECT_FALSE(IsAgree(popup->PopupResult()));
        EXPECT_FALSE(popup->IsAgreementRecorded());
        EXPECT_TRUE(dialogs_.messages.empty());
        EXPECT_TRUE(dialogs_.calls.empty());
        Settle();
        EXPECT_FALSE(IsOpen(Category::TermsOfServicePopup));
    }
}

TEST_F(StartupPopupsTest, ALinkOfTheTermsOpensThePageItNamesOrTheTermsPage) {
    struct Case {
        const char* text;
        std::vector<std::string> opened;
    };
    // The page number is the WebViewType cast to an int by the recorder. A known link name opens
    // its own page, an unknown one falls back to the terms page, and text without a link opens
    // nothing.
    const Case cases[] = {
        {"<link=\"PrivacyPolicy\">PRIVACYPOLICYPRIVACYPOLICY</link>",
         {"page 6"}},                                                           // WebViewType::PrivacyPolicy
        {"<link=\"Unknown\">UNKNOWNUNKNOWNUNKNOWNUNKNOWN</link>", {"page 5"}},  // WebViewType::TermsOfService
        {"NO LINK HERE AT ALL, NONE", {}},
    };
    TermsOfServicePopup* popup = OpenTerms();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs_.calls.clear();
        popup->descriptionText->SetText(c.text);
        ASSERT_NO_FATAL_FAILURE(Tap(Child(popup, "Frame/Description")));
        EXPECT_EQ(dialogs_.calls, c.opened);
    }
    // Following links leaves the terms open, so the player still has to answer them.
    EXPECT_TRUE(IsOpen(Category::TermsOfServicePopup));
}

TEST_F(StartupPopupsTest, TheFirstDeletionConfirmationCountsTenSecondsBeforeItsButtonWorks) {
    auto* popup = Open<UserDataDeleteConfirmPopup>(Category::UserDataDeleteConfirmPopup,
                                                   std::make_shared<UserDataDeleteConfirmPopupParam>());
    ASSERT_NE(popup, nullptr);
    // Builds the expected text from the same key with the number filled in as Count, so it follows
    // the table's wording.
    auto countdownText = [](int count) {
        engine::NamedArguments arguments;
        arguments.Add("Count", std::to_string(count));
        return engine::LocalizationSettings::GetLocalizedString(
            "OutGameLocalizeTable", "KEY_USER_DATA_DELETE_COUNTDOWN", {arguments});
    };
    EXPECT_EQ(TextAt(popup, "Frame/LowerDescription"), countdownText(10));
    Settle(8);  // the in-animation, well within the first second
    // Each pass checks the number, taps the button to show that it does nothing yet, then runs 4
    // steps of 0.25 s, which is one second. Count 10 is checked in the first second and count 1 in
    // the tenth, so the loop ends after 10 s.
    for (int count = 10; count > 0; --count) {
        SCOPED_TRACE(count);
        EXPECT_EQ(popup->CountDownTime(), count);
        EXPECT_EQ(TextAt(popup, "Frame/LowerDescription"), countdownText(count));
        ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DeleteButton"));
        EXPECT_FALSE(IsOpen(Category::UserDataDeleteFinalConfirmPopup));
        Run(4, 0.25);
    }
    // One more frame gives the popup the chance to show 0 after the tenth second has passed.
    Run(1);
    EXPECT_EQ(popup->CountDownTime(), 0);
    EXPECT_EQ(TextAt(popup, "Frame/LowerDescription"), countdownText(0));
    // If the key had no entry, the text comparisons above would match the placeholder on both
    // sides and prove nothing.
    EXPECT_NE(countdownText(0), engine::LocalizationSettings::MissingEntryText(
                                    "OutGameLocalizeTable", "KEY_USER_DATA_DELETE_COUNTDOWN"));
    // The same tap that did nothing during the countdown now closes this popup and opens the final
    // confirmation.
    engine::Task<std::shared_ptr<IResultPopup>> closed = popup->WaitUntilClosePopup();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DeleteButton"));
    Run(10);
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_TRUE(IsOpen(Category::UserDataDeleteFinalConfirmPopup));
}

TEST_F(StartupPopupsTest, TheFinalConfirmationQuitsOnlyAfterTheBackEndDeletedTheAccount) {
    auto* popup = Open<UserDataDeleteFinalConfirmPopup>(
        Category::UserDataDeleteFinalConfirmPopup, std::make_shared<UserDataDeleteFinalConfirmPopupParam>());
    ASSERT_NE(popup, nullptr);
    Settle();
    engine::Task<std::shared_ptr<IResultPopup>> closed = popup->WaitUntilClosePopup();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DeleteButton"));
    Run(70);                                                          // guarded buttons take one tap a second
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DeleteButton"));  // while the request runs: ignored
    EXPECT_EQ(backend_.deleteRequests, 1);
    backend_.Answer(false);  // any other answer: open, no message, no quit
    Run(5);
    EXPECT_FALSE(closed.IsCompleted());
    EXPECT_TRUE(dialogs_.messages.empty());

    // A failed answer must free the button again: after the guard time the next tap sends request
    // number 2.
    Run(70);
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DeleteButton"));
    EXPECT_EQ(backend_.deleteRequests, 2);
    backend_.Answer(true);
    Run(3);
    EXPECT_TRUE(closed.IsCompleted());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].titleKey, "KEY_USER_DATA_DELETED_TITLE");
    EXPECT_EQ(dialogs_.messages[0].bodyKey, "KEY_USER_DATA_DELETED_DETAIL");
    EXPECT_TRUE(dialogs_.messages[0].titleAutoSize);
    Settle();
    // The account is deleted and the popup closed by now, yet the quit hangs on the message's
    // close action, which the recorder has not run.
    EXPECT_FALSE(engine::Application::isQuitRequested()) << "not before the message is closed";
    ASSERT_TRUE(dialogs_.messages[0].closeAction);
    dialogs_.messages[0].closeAction();
    // The quit is checked after further frames, not directly after the action, so it need not
    // happen within the call.
    Run(60);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
