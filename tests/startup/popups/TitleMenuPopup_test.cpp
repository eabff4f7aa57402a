/*
 * Drives the title menu popup by tapping its buttons while one fake object answers for everything
 * the menu asks of the rest of the game. That fake is installed under two interfaces and writes
 * every request into one list, so a test can compare the exact requests and their order. Waits
 * inside the menu's flows hang on completion sources that the test finishes by hand, then frames
 * are run to let the flow go on. Each multi-round test needs an empty list per round, by clearing
 * it or by installing a new fake.
 */
#include "startup/popups/TitleMenuPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RecordingDialogs.h"
#include "core/loading/LoadingManager.h"
#include "engine/task/CompletionSource.h"
#include "outgame/ui/popups/PopupFixture.h"
#include "startup/popups/StartupPopupComponents.h"
#include "startup/popups/StartupPopupNeighbours.h"

namespace {

using popuptest::Category;

// The menu's neighbours, writing down what they are asked into the dialogs' journal; their waits
// end when the test says.
class FakeNeighbours : public ITitleMenuNeighbours, public startuptest::RecordingDialogs {
  public:
    // Pending until a test sets it. A nullopt result stands for a linking popup closed without an
    // id.
    engine::CompletionSource<std::optional<std::string>> accountId;
    engine::CompletionSource<bool> transfer;
    // What ClearCaches does: "ok", "fail" or "throw".
    std::string clearing = "ok";
    // Sampled inside ClearCaches because the indicator is down again by the time the test can
    // look. It stays false when ClearCaches is not called.
    bool indicatorWhileClearing = false;

    engine::Task<std::optional<std::string>> EnterTransferAccountIdAsync() override {
        calls.push_back("linking");
        return accountId.GetTask();
    }
    void CloseDataLinking() override { calls.push_back("close linking"); }
    engine::Task<bool> AccountTransferAsync(const std::string& id) override {
        calls.push_back("transfer " + id);
        return transfer.GetTask();
    }
    // The request and the indicator are recorded before the outcome is chosen, so the "throw" case
    // leaves the same evidence as the other two.
    bool ClearCaches() override {
        calls.push_back("clear");
        LoadingManager* loading = LoadingManager::Instance();
        indicatorWhileClearing = loading && loading->IsActive(LoadingManager::LoadingType::ClearCache);
        if (clearing == "throw") throw std::runtime_error("the cache folder is locked");
        return clearing == "ok";
    }
};

class TitleMenuPopupTest : public popuptest::PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the rest from running on a half-built fixture.
        if (HasFatalFailure()) return;
        RegisterStartupPopups(popupTable_);
        NewNeighbours();
    }
    // Fresh neighbours installed in place of the fixture's earlier ones.
    void NewNeighbours() {
        // Both installations end before the shared fake is replaced, the later one first.
        dialogsInstall_.reset();
        menuInstall_.reset();
        // A new object brings pending completion sources and an empty call list, which a used one
        // could not offer to the next case.
        neighbours_ = std::make_shared<FakeNeighbours>();
        // The same object serves both interfaces, so menu requests and dialog requests land in one
        // list in their true order.
        menuInstall_.emplace(neighbours_);
        dialogsInstall_.emplace(neighbours_);
    }
    TitleMenuPopup* OpenMenu(bool withParam = true) {
        std::shared_ptr<OutGamePopupParamBase> param;
        if (withParam) {
            auto own = std::make_shared<TitleMenuPopupParam>();
            own->LoginSuccessCallBack = [this] { ++logins_; };
            param = own;
        } else {
            // The base record has no login callback, so a menu opened this way has nothing to call
            // after a transfer.
            param = std::make_shared<OutGamePopupParamBase>();
        }
        auto* menu = Open<TitleMenuPopup>(Category::TitleMenuPopup, param);
        EXPECT_NE(menu, nullptr);
        Settle();
        return menu;
    }
    bool MenuOpen() const { return manager_->GetOpenningPopup<TitleMenuPopup>(Category::TitleMenuPopup); }

    // Declared before the two scopes, so on destruction the scopes end first, while this pointer
    // still holds the fake.
    std::shared_ptr<FakeNeighbours> neighbours_;
    std::optional<Installed<ITitleMenuNeighbours>::Scope> menuInstall_;
    std::optional<Installed<IStartupDialogs>::Scope> dialogsInstall_;
    int logins_ = 0;
};

TEST_F(TitleMenuPopupTest, TheInformationAndSupportButtonsCloseTheMenuThenOpenTheirPages) {
    const struct {
        const char* button;
        const char* page;
    } cases[] = {{"Frame/InformationButton", "page 3"}, {"Frame/SupportButton", "page 8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        neighbours_->calls.clear();
        TitleMenuPopup* menu = OpenMenu();
        ASSERT_NO_FATAL_FAILURE(TapButton(menu, c.button));
        EXPECT_EQ(neighbours_->calls, std::vector<std::string>{c.page});
        // The menu counts as closed at once, but the manager lets go of it only after the frames
        // below.
        EXPECT_TRUE(menu->IsClose());
        Settle(70);  // the close, and the guarded buttons' one tap a second
        EXPECT_FALSE(MenuOpen());
    }
}

TEST_F(TitleMenuPopupTest, ATransferStartsTheLoginOnlyWhenItSucceededAndTheResultWasClosed) {
    struct Case {
        const char* name;
        bool withParam;
        bool succeeded;
        int logins;
    };
    const Case cases[] = {{"succeeded", true, true, 1},
                          {"failed", true, false, 0},
                          {"opened with another record", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewNeighbours();
        logins_ = 0;
        TitleMenuPopup* menu = OpenMenu(c.withParam);
        ASSERT_NO_FATAL_FAILURE(TapButton(menu, "Frame/DataTransferButton"));
        // Both answers are given before any frame runs, so the transfer's task is already finished
        // when the menu asks for it.
        neighbours_->accountId.TrySetResult(std::string("ACC-1234"));
        neighbours_->transfer.TrySetResult(c.succeeded);
        Run(3);
        const std::string result = std::string("result ") + (c.succeeded ? "succeeded" : "failed");
        // The linking popup has to close after the transfer's answer and before the result dialog,
        // for a failed transfer too.
        EXPECT_EQ(neighbours_->calls,
                  (std::vector<std::string>{"linking", "transfer ACC-1234", "close linking", result}));
        EXPECT_FALSE(menu->IsClose()) << "open until the result is closed";
        EXPECT_EQ(logins_, 0);
        neighbours_->resultClosed.TrySetResult();
        Run(2);
        EXPECT_TRUE(menu->IsClose());
        // The menu closes in all three cases, but only the first counts a login: the second failed
        // and the third has no callback.
        EXPECT_EQ(logins_, c.logins);
        Settle(70);
        EXPECT_FALSE(MenuOpen());
    }
}

TEST_F(TitleMenuPopupTest, ClosingTheLinkingPopupEndsTheTransferAndLeavesTheMenuOpen) {
    TitleMenuPopup* menu = OpenMenu();
    ASSERT_NO_FATAL_FAILURE(TapButton(menu, "Frame/DataTransferButton"));
    neighbours_->accountId.TrySetResult(std::nullopt);
    Run(3);
    // Without an id the flow stops there: no transfer is requested and no result is shown.
    EXPECT_EQ(neighbours_->calls, std::vector<std::string>{"linking"});
    EXPECT_FALSE(menu->IsClose());
    EXPECT_TRUE(MenuOpen());
}

TEST_F(TitleMenuPopupTest, TheCacheIsClearedAfterTheConfirmationClosedTheMenuAndAFailureIsNotCalledCleared) {
    struct Case {
        const char* clearing;  // "no": the player declined
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"no", {"confirm"}},
        {"ok", {"confirm", "clear", "cleared"}},
        {"fail", {"confirm", "clear", "not cleared"}},
        {"throw", {"confirm", "clear", "not cleared"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clearing);
        testsupport::LogCapture log(std::vector<std::string>{});
        NewNeighbours();
        neighbours_->clearing = c.clearing;
        TitleMenuPopup* menu = OpenMenu();
        ASSERT_NO_FATAL_FAILURE(TapButton(menu, "Frame/ClearCacheButton"));
        const bool decided = std::string(c.clearing) != "no";
        if (decided) manager_->ForceClosePopup(Category::TitleMenuPopup);  // the decide button's force close
        // When the player agreed, the menu is gone before the confirmation's answer arrives, so
        // the clearing has to carry on after its popup has closed.
        Settle(70);
        EXPECT_EQ(MenuOpen(), !decided);
        neighbours_->confirmation.TrySetResult(decided);
        Run(3);
        EXPECT_EQ(neighbours_->calls, c.calls);
        EXPECT_EQ(neighbours_->indicatorWhileClearing, decided) << "the indicator is up while clearing";
        // The indicator must come down on every path, the thrown exception included.
        EXPECT_FALSE(LoadingManager::Instance()->IsActive(LoadingManager::LoadingType::ClearCache));
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "the cache folder is locked"),
                  std::string(c.clearing) == "throw");
        // Declining leaves the menu open, so it is closed here before the next case opens its own.
        if (!decided) {
            manager_->ForceClosePopup(Category::TitleMenuPopup);
            Settle(70);
        }
    }
}

}  // namespace
