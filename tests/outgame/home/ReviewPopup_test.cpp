// The store-review request against korvo-server: a quest result that asks for the review opens
// the popup in the home's entry sequence; the review button opens the store page and answers
// Review, every other close answers Cancel; one answer per popup, stored by the server.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeLibraryFixture.h"
#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "RecordingUrlOpener.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/QuestStart.h"
#include "backend/records/QuestResultRequestParameter.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/ReviewPopup.h"
#include "outgame/home/HomeController.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using namespace outgamecoretest;
using PopupCategory = PopupDefinition::PopupCategory;

// The log line that marks the end of the home's entry sequence. The test needs it absent while the
// popup is open and present after the answer, so it must match the logged text exactly.
constexpr const char* kDone = "[HomeEntry] Done";
// One day in seconds, the unit in which the test moves the server's clock.
constexpr std::int64_t kDay = 86400;

// A player past the tutorial with AP for several quests; the review is asked from quest 10003 on,
// declined up to five times, and back seven days after a decline.
class ReviewPopupTest : public HomeServerTest<HomeLibraryTest> {
  protected:
    void SetUp() override {
        // A fatal failure in the base only returns from the base, so it is checked before the
        // members it prepares are used.
        HomeServerTest<HomeLibraryTest>::SetUp();
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameCommonPopups(popups_);
        // The service notice and the news are marked as already seen, so the review request is the
        // popup that the entry sequence stops at.
        LocalSaveManagerExtension::Set(KorvoLocalSaveKey::ClosureServiceNotice, true);
        PlayerDataManager::Instance()->IsShowedInfomation = true;
    }
    nlohmann::json SeedRecord() const override {
        return {{"tutorialProgress", 1}, {"ap", 600}, {"maxAp", 999}};
    }
    std::string MasterPatch() const override {
        // The first value is the quest that ClearQuest plays. The second leaves room for the three
        // declines of the test, so the limit is never what stops a request.
        return "UPDATE master_app_settings SET value = '10003' WHERE id = 5;"
               "UPDATE master_app_settings SET value = '5' WHERE id = 6;";
    }
    // Null while the active screen is not the home, so call it only after the home has been
    // entered.
    HomeController* Home() const { return dynamic_cast<HomeController*>(manager_->activeMenuController()); }
    // Quest 10003 started and cleared through the facade.
    void ClearQuest() {
        const KorvoFunctionApp::API::QuestStartRequestParameter start(
            10003, 1, std::optional<std::vector<KorvoFunctionApp::MultiPlayerRequestInfo>>{},
            std::optional<std::string>{});
        // The task is driven by frames while the real server answers. The parameter object stays
        // in scope until the task has completed.
        engine::Task<void> started = facade_->QuestStartAsync(start);
        ASSERT_TRUE(FramesUntilReal([&] { return started.IsCompleted(); }));
        // A completed task does not mean an accepted start, so success is checked before the
        // result is sent.
        ASSERT_TRUE(facade_->IsSuccess());
        // The result names the same quest as the start and ends it as Clear.
        const QuestResultRequestParameter result(
            999, 12, 0, 0, nullptr, 1, 10003, 1, 100, KorvoFunctionApp::QuestEndType::Clear, false, {}, {},
            {{0, 999}}, 0, std::make_shared<std::vector<KorvoFunctionApp::CharacterDamage>>(), nullptr);
        engine::Task<void> ended = facade_->QuestResultAsync(result);
        ASSERT_TRUE(FramesUntilReal([&] { return ended.IsCompleted(); }));
        ASSERT_TRUE(facade_->IsSuccess());
    }
    // Read from the server's record, not from the client's cache. It is null until a first answer
    // has been stored.
    nlohmann::json Review() { return server_->Player(userId_)["review"]; }

    enum class Way { CloseButton, Background, BackKey, ReviewButton };
    // The two buttons are tapped through their objects, while the background and the back key are
    // driven by calling the popup's handlers directly.
    void Answer(Way way, ReviewPopup& popup) {
        switch (way) {
            case Way::CloseButton:
                TapObject(popup.closeButton->gameObject());
                break;
            case Way::Background:
                popup.OnClickBG();
                break;
            case Way::BackKey:
                popup.OnAndroidBackKey();
                break;
            case Way::ReviewButton:
                TapObject(popup.reviewButton->gameObject());
                // A second tap while it closes answers nothing more.
                popup.OnClickReview();
                break;
        }
    }
};

}  // namespace

TEST_F(ReviewPopupTest, AResultThatAsksOpensThePopupOnTheHomeAndEachWayOfClosingItStoresOneAnswer) {
    RecordingUrlOpener opener;
    // Declared after the opener it installs, so it is destroyed first and the opener outlives its
    // use.
    Installed<IUrlOpener>::Scope openerInstall{opener};
    // The order matters, because all cases share one player: the declines add up to 1, 2 and 3,
    // and the review keeps the 3. The review comes last since no result asks after it.
    const struct {
        const char* what;
        Way way;
        int status;
        int declines;
    } cases[] = {
        {"the close button", Way::CloseButton, 2, 1},
        {"the background", Way::Background, 2, 2},
        {"the back key", Way::BackKey, 2, 3},
        {"the review button", Way::ReviewButton, 1, 3},
    };
    ASSERT_TRUE(Review().is_null());
    bool entered = false;
    // The cases run at days 0, 8, 16 and 24, so each comes eight days after the decline before it,
    // one more than the seven days of waiting.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        // Past the week a decline holds the request back.
        server_->Clock(static_cast<std::int64_t>(i) * 8 * kDay);
        ASSERT_NO_FATAL_FAILURE(ClearQuest());
        ASSERT_TRUE(PlayerDataManager::Instance()->ReviewDisplay) << "the result asks";
        // A new capture for each case, so the Done line and the answer of an earlier case cannot
        // satisfy the checks below.
        testsupport::LogCapture log;
        if (!entered) {
            ASSERT_NO_FATAL_FAILURE(EnterOutGame());
            entered = true;
        } else {
            // The home is already open after the first case, so its entry sequence is run again on
            // the same screen.
            Home()->StartAfterLoadingProcess(nullptr);
        }
        auto* popup = WaitOpen<ReviewPopup>(PopupCategory::ReviewPopup);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(log.Contains(engine::LogType::Log, kDone)) << "the sequence waits for the popup";
        // Page openings are counted for this case alone.
        opener.opened.clear();
        ASSERT_NO_FATAL_FAILURE(Answer(c.way, *popup));
        // The sequence goes on only once the popup is answered, so the Done line also shows that
        // the close has been handled.
        ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogType::Log, kDone); }));
        EXPECT_EQ(Open(PopupCategory::ReviewPopup), nullptr);
        EXPECT_FALSE(PlayerDataManager::Instance()->ReviewDisplay);
        const nlohmann::json stored{{"status", c.status}, {"declines", c.declines}};
        // The answer reaches the server in real time, so the stored record is polled.
        EXPECT_TRUE(FramesUntilReal([&] { return Review() == stored; })) << Review();
        // Thirty more frames give a second answer time to arrive. A repeated decline would raise
        // the count and break the comparison below.
        Frames(30);
        EXPECT_EQ(Review(), stored) << "one answer";
        std::vector<std::string> answers;
        for (const testsupport::LogEntry& entry : log.Entries())
            if (entry.message.starts_with("[ReviewPopup] Answer")) answers.push_back(entry.message);
        // Comparing the whole list checks the number of answers as well as the kind. Status 1 is
        // the review and 2 the decline.
        EXPECT_EQ(answers, std::vector<std::string>{c.status == 1 ? "[ReviewPopup] Answer Review"
                                                                  : "[ReviewPopup] Answer Cancel"});
        EXPECT_EQ(opener.opened, c.status == 1
                                     ? std::vector<std::string>{ApplicationConfigContext::GetStoreUrl()}
                                     : std::vector<std::string>{})
            << "the store page only for the review";
    }
    // Reviewed: the next result no longer asks.
    server_->Clock(60 * kDay);
    // Day 60 is 36 days after the review and the declines stand at 3 of 5, so neither the waiting
    // time nor the limit can explain why this result does not ask.
    ASSERT_NO_FATAL_FAILURE(ClearQuest());
    EXPECT_FALSE(PlayerDataManager::Instance()->ReviewDisplay);
}
