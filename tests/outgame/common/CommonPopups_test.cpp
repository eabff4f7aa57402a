/*
 * Opens the common popups through the popup manager, presses their buttons, the back key or the
 * space beside them, and checks the texts shown, the answer given and whether the popup has gone.
 * A tap needs a fixed order: open, settle the in-animation, let the shared tap interval pass, tap,
 * then settle the out-animation before reading a result or the popup count. Answer wraps that
 * order for popups that return a typed result, and the other tests spell it out. Returns to the
 * title end up in the fixture's recorder, where they can be counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "backend/records/BackendEnums.h"
#include "core/save/LocalSaveManager.h"
#include "outgame/common/ButtonRowPopups.h"
#include "outgame/common/CommonPopup.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/GameDataResultPopups.h"
#include "outgame/common/InterruptionConfirmPopup.h"
#include "outgame/common/TitleMenuConfirmPopups.h"
#include "outgame/common/YesNoSelectionPopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

using namespace popuptest;

namespace {

using ButtonParam = PopupButtonGroup::PopupButtonGroupParam;

// Expected texts are looked up by key, so the tests hold for whatever wording the key has.
std::string Out(const std::string& key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}
// Fills the text's "count" argument, so the number is checked along with the key.
std::string CountText(const std::string& key, int count) {
    engine::NamedArguments arguments;
    arguments.Add("count", std::to_string(count));
    return GameTextStringExtensions::GetOutGameLocalizedString(key, {arguments});
}
// Reads the object's own active flag and not its parents'. A path that finds nothing counts as not
// shown.
bool Shown(PopupControllerBase* popup, const char* path) {
    engine::Transform* found = popup->transform()->Find(path);
    return found && found->gameObject()->activeSelf();
}

// Adds one helper that takes a popup from opening to its typed answer.
class CommonPopupsTest : public CommonPopupTest {
  protected:
    // Opens, lets it settle, does `act` and answers the result after the close.
    template <class R>
    std::shared_ptr<R> Answer(Category category, std::shared_ptr<OutGamePopupParamBase> param,
                              const std::function<void(PopupControllerBase*)>& act) {
        PopupControllerBase* popup = Open(category, std::move(param));
        // EXPECT with an early return, since ASSERT cannot leave a function that returns a value.
        // The null answer then stops the caller at its own check.
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // The wait is taken before the action, while the popup is certainly there. The result is
        // later read from this task and not from the popup, which may be gone by then.
        engine::Task<std::shared_ptr<IResultPopup>> wait = popup->WaitUntilClosePopup();
        Settle();
        // The tap interval is shared between popups, so a tap made on an earlier one could swallow
        // this one. The wait is 40 frames of 1/30 s, about 1.33 s.
        PastTapInterval();
        act(popup);
        // The result is cast to R and comes back null if it has another type, so a caller's null
        // check also checks the result type.
        return ResultOf<R>(wait);
    }
};

TEST_F(CommonPopupsTest, YesAloneAnswersYesAndTheCloseButtonStyleHidesNo) {
    // Only the last argument varies: false gives a Yes/No pair, true puts a close button in the
    // place of No. Each call makes a fresh record.
    const auto param = [](bool closeStyle) {
        return std::make_shared<YesNoSelectionPopupParam>(
            "T", "B", "Y", "N", MessagePopup::Size::Small, 52.0f, VerticalAlignmentOptions::Geometry,
            HorizontalAlignmentOptions::Center, nullptr, true, std::nullopt, closeStyle);
    };
    auto yes =
        Answer<YesNoSelectionPopup::Result>(Category::YesNoSelectionPopup, param(false), [this](auto* p) {
            EXPECT_EQ(TextAt(p, "Frame/YesButton/Label"), "Y");
            EXPECT_EQ(TextAt(p, "Frame/NoButton/Label"), "N");
            EXPECT_TRUE(Shown(p, "Frame/NoButton"));
            EXPECT_FALSE(Shown(p, "Frame/CloseButton"));
            // A fatal failure inside the helper only leaves the helper. The wrapper makes it end
            // this lambda too.
            ASSERT_NO_FATAL_FAILURE(TapButton(p, "Frame/YesButton"));
        });
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->IsSelectedYes);
    auto no = Answer<YesNoSelectionPopup::Result>(Category::YesNoSelectionPopup, param(false),
                                                  [this](auto* p) { TapButton(p, "Frame/NoButton"); });
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(no->IsSelectedYes);
    // The close button gives the same answer as No: a result is there, with IsSelectedYes false.
    auto closed =
        Answer<YesNoSelectionPopup::Result>(Category::YesNoSelectionPopup, param(true), [this](auto* p) {
            EXPECT_FALSE(Shown(p, "Frame/NoButton"));
            EXPECT_TRUE(Shown(p, "Frame/CloseButton"));
            ASSERT_NO_FATAL_FAILURE(TapButton(p, "Frame/CloseButton"));
        });
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->IsSelectedYes);
}

TEST_F(CommonPopupsTest, ACheckPopupWithOnlyARightButtonRunsItsActionThenCloses) {
    std::vector<std::string> actions;
    auto right = std::make_shared<ButtonParam>();
    // SetOkText hands back the record itself, so the action can be set in the same statement.
    right->SetOkText().OnClick = [&actions] { actions.push_back("right"); };
    // The null last argument is the left button's record, and without a record that button is
    // hidden.
    PopupControllerBase* popup =
        Open(Category::CheckPopup, std::make_shared<CheckPopupParam>("main text", right, nullptr));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(popup, "Frame/MainText"), "main text");
    EXPECT_FALSE(Shown(popup, "Frame/ButtonGroup/LeftButton"));
    EXPECT_TRUE(Shown(popup, "Frame/ButtonGroup/RightButton"));
    EXPECT_EQ(TextAt(popup, "Frame/ButtonGroup/RightButton/Label"), Out("KEY_COMMON_OK"));
    Settle();
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/ButtonGroup/RightButton"));
    Settle();
    EXPECT_EQ(actions, std::vector<std::string>{"right"});
    // The action only writes to the list, so it is the popup that closes itself after running it.
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

TEST_F(CommonPopupsTest, AWarningShowsItsTextsAndADisabledButtonRunsOnlyItsDisabledAction) {
    std::vector<std::string> actions;
    auto right = std::make_shared<ButtonParam>();
    right->SetOkText();
    // A disabled button still receives taps but runs the other callback. Both are set here so that
    // the list shows which one ran.
    right->IsEnable = false;
    right->OnClick = [&actions] { actions.push_back("click"); };
    right->OnDisabledClick = [&actions] { actions.push_back("disabled"); };
    auto left = std::make_shared<ButtonParam>();
    left->SetCancelText();
    PopupControllerBase* popup =
        Open(Category::WarningPopup, std::make_shared<WarningPopupParam>("warning", "details", right, left));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(popup, "Frame/Title"), "warning");
    EXPECT_EQ(TextAt(popup, "Frame/Description"), "details");
    Settle();
    PastTapInterval();
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/ButtonGroup/RightButton"));
    Settle();
    EXPECT_EQ(actions, std::vector<std::string>{"disabled"});
    // The disabled tap leaves the popup open, unlike an enabled button, so the left button is
    // still there to tap.
    EXPECT_EQ(manager_->GetPopupCount(), 1);
    // The tap on the disabled button came just before, so the interval has to pass again or this
    // tap might not count.
    PastTapInterval();
    // The left button has a text but no action, and closes the popup all the same.
    ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/ButtonGroup/LeftButton"));
    Settle();
    EXPECT_EQ(manager_->GetPopupCount(), 0);
}

TEST_F(CommonPopupsTest, TheCommonPopupsOkSkipsTheCloseCallbackTheCloseButtonRunsIt) {
    // Each button gets its own popup and its own counter, because either one closes the popup it
    // is on.
    for (const char* button : {"Frame/OkButton", "Frame/CloseButton"}) {
        SCOPED_TRACE(button);
        int second = 0;
        auto* popup = Open<CommonPopup>(Category::CommonPopupS, std::make_shared<CommonPopupParam>());
        ASSERT_NE(popup, nullptr);
        // Set after opening, so it has to be read when the popup closes. The OK button leaves the
        // counter at 0, the close button brings it to 1.
        popup->OnCloseCallBack = [&second] { ++second; };
        popup->TitleText(std::string("low frame rate"));
        popup->DescriptionText(std::nullopt);
        EXPECT_EQ(TextAt(popup, "Frame/Title"), "low frame rate");
        EXPECT_EQ(TextAt(popup, "Frame/Description"), Out("KEY_DEV_POPUP_SAMPLE_BODY"))
            << "a null text keeps it";
        Settle();
        PastTapInterval();
        ASSERT_NO_FATAL_FAILURE(TapButton(popup, button));
        Settle();
        // The name is turned into a string first, as comparing two char pointers would compare
        // addresses and not text.
        EXPECT_EQ(second, std::string(button) == "Frame/OkButton" ? 0 : 1);
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
}

TEST_F(CommonPopupsTest, TheTitleMenuConfirmationsAnswerDecideOnlyThroughTheirButton) {
    // Both popups answer with the same result type. Closing without deciding still gives a result,
    // with the flag false, and not null.
    for (Category category : {Category::ClearCacheConfirmPopup, Category::DeleteUserConfirmPopup}) {
        SCOPED_TRACE(std::string(EnumExtensions::GetName(category)));
        const auto decided =
            Answer<DecideConfirmPopupResult>(category, std::make_shared<OutGamePopupParamBase>(),
                                             [this](auto* p) { TapButton(p, "Frame/DecideButton"); });
        ASSERT_NE(decided, nullptr);
        EXPECT_TRUE(decided->IsSelectedDecide);
        const auto closed =
            Answer<DecideConfirmPopupResult>(category, std::make_shared<OutGamePopupParamBase>(),
                                             [this](auto* p) { TapButton(p, "Frame/CloseButton"); });
        ASSERT_NE(closed, nullptr);
        EXPECT_FALSE(closed->IsSelectedDecide);
    }
    // The back key also ends in an answer. The loop above read this same popup's result as
    // DecideConfirmPopupResult, so its own result type has to remain one of those as well.
    const auto cache = Answer<ClearCacheConfirmPopupResult>(Category::ClearCacheConfirmPopup,
                                                            std::make_shared<ClearCacheConfirmPopupParam>(),
                                                            [this](auto*) { PressBackKey(); });
    EXPECT_NE(cache, nullptr) << "the cache confirmation answers its own result type";
}

TEST_F(CommonPopupsTest, TheCacheClearedNoticeReturnsToTheTitleHoweverItCloses) {
    for (const char* how : {"Frame/DecideButton", "Frame/CloseButton", "beside", "back key"}) {
        SCOPED_TRACE(how);
        // The recorder lives for the whole test, so without clearing it the second round would
        // find two returns.
        title_.calls.clear();
        PopupControllerBase* popup =
            Open(Category::ClearCachePopup, std::make_shared<ClearCachePopupParam>());
        ASSERT_NE(popup, nullptr);
        Settle();
        PastTapInterval();
        const std::string way = how;
        if (way == "beside") {
            ASSERT_NO_FATAL_FAILURE(TapBeside());
        } else if (way == "back key") {
            ASSERT_NO_FATAL_FAILURE(PressBackKey());
        } else {
            ASSERT_NO_FATAL_FAILURE(TapButton(popup, how));
        }
        // The front popup is asked for again because the pointer from before the tap may be stale.
        // There may be none left, and then the second close is skipped.
        popup = manager_->GetFrontPopup() ? manager_->GetFrontPopup()->Controller.Get() : nullptr;
        if (popup) popup->Close();  // a second close during the fade returns only once
        Settle();
        // The entry stands for ForceGoToTitle with forceLoad true. Comparing the whole list
        // catches a second return as well as a call to the other method.
        EXPECT_EQ(title_.calls, std::vector<std::string>{"force forced"});
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
}

TEST_F(CommonPopupsTest, TheInterruptedQuestOffersWhatItsKindAndCountsAllow) {
    using Kind = KorvoFunctionApp::ContinueType;
    // One row gives the quest's kind and the continues used today, then whether a restart is
    // offered and the two texts expected. The limit is 3 in each row.
    struct Case {
        Kind kind;
        int countByDay;
        bool restart;
        std::string main;
        std::string sub;
    };
    // Solo with 1 of 3 used offers a restart and shows 3 - 1 = 2 in its second text. Multi and
    // DamageRanking offer none and show 1, the same as countByDay. At 3 of 3 no kind can restart;
    // Solo and Multi then share one text, while DamageRanking has its own.
    const std::vector<Case> cases = {
        {Kind::Solo, 1, true, Out("KEY_INTERRUPTIONCONFIRM_POPUP_SOLO1_TEXT"),
         CountText("KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT", 2)},
        {Kind::Multi, 1, false, CountText("KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT", 1), ""},
        {Kind::DamageRanking, 1, false,
         CountText("KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT", 1), ""},
        {Kind::Solo, 3, false, Out("KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT"), ""},
        {Kind::Multi, 3, false, Out("KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT"), ""},
        {Kind::DamageRanking, 3, false,
         Out("KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.countByDay));
        auto data = std::make_shared<KorvoFunctionApp::QuestContinueData>();
        // The record holds the kind as a plain integer, hence the cast from the enum.
        data->continueType = static_cast<std::int32_t>(c.kind);
        data->countByDay = c.countByDay;
        data->continueLimitCount = 3;
        data->questId = 77;
        auto* popup = Open<InterruptionConfirmPopup>(Category::InterruptionConfirmPopup,
                                                     std::make_shared<InterruptionConfirmPopupParam>(data));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup, "Frame/RestartButton"), c.restart);
        EXPECT_EQ(Shown(popup, "Frame/CancelButton"), c.restart);
        // The single in-window close button stands in for the restart and cancel pair, so exactly
        // one of the two sets is visible.
        EXPECT_EQ(Shown(popup, "Frame/InWindowCloseButton"), !c.restart);
        EXPECT_EQ(TextAt(popup, "Frame/MainText"), c.main);
        EXPECT_EQ(TextAt(popup, "Frame/SubText"), c.sub);
        // The quest id reaches the popup only when a restart is offered. Otherwise it stays 0,
        // although the record carries 77.
        EXPECT_EQ(popup->targetQuestId(), c.restart ? 77 : 0);
        // This test never taps, so the popup is removed by force and a short run follows before
        // the next row opens its own.
        manager_->DestroyAllPopup();
        Run(2);
    }
}

TEST_F(CommonPopupsTest, TheInterruptedQuestAnswersRestartOnlyThroughItsButton) {
    auto data = std::make_shared<KorvoFunctionApp::QuestContinueData>();
    // Solo is needed here, as the other kinds offer no restart button to tap.
    data->continueType = static_cast<std::int32_t>(KorvoFunctionApp::ContinueType::Solo);
    data->continueLimitCount = 3;
    using Type = InterruptionConfirmPopupResult::InterruptionType;
    struct Case {
        const char* how;
        Type answer;
    };
    // Of the four ways out only the restart button answers ReStart. Cancel, close and the back key
    // all answer Abort, so a caller never has to tell them apart.
    for (const Case& c : {Case{"Frame/RestartButton", Type::ReStart}, Case{"Frame/CancelButton", Type::Abort},
                          Case{"Frame/CloseButton", Type::Abort}, Case{"back key", Type::Abort}}) {
        SCOPED_TRACE(c.how);
        const auto result = Answer<InterruptionConfirmPopupResult>(
            Category::InterruptionConfirmPopup, std::make_shared<InterruptionConfirmPopupParam>(data),
            [this, &c](PopupControllerBase* p) {
                // The interval has already passed at this point, so the tap beside is not ignored
                // for coming too early. It is the popup that takes no notice of it.
                ASSERT_NO_FATAL_FAILURE(TapBeside());
                EXPECT_FALSE(p->IsClose()) << "a tap beside it does nothing";
                // The tap beside may have started the shared interval again, so it has to pass
                // before the tap that is meant to count.
                PastTapInterval();
                if (std::string(c.how) == "back key") {
                    ASSERT_NO_FATAL_FAILURE(PressBackKey());
                } else {
                    ASSERT_NO_FATAL_FAILURE(TapButton(p, c.how));
                }
                if (c.answer == Type::ReStart) p->Close();  // a close during the fade keeps ReStart
            });
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->ResultType, c.answer);
    }
}

TEST_F(CommonPopupsTest, TheResultPopupsShowTheTextsOfTheOutcome) {
    // The same category appears with both outcomes, so the texts must follow the record's flag and
    // not the category alone.
    struct Case {
        Category category;
        std::shared_ptr<OutGamePopupParamBase> param;
        const char* title;
        const char* body;
    };
    const Case cases[] = {
        {Category::GameDataTransferResultPopup, std::make_shared<GameDataTransferResultPopupParam>(false),
         "KEY_GAME_DATA_TRANSFER_FAILED_TITLE", "KEY_GAME_DATA_TRANSFER_FAILED_BODY"},
        {Category::GameDataTransferResultPopup, std::make_shared<GameDataTransferResultPopupParam>(true),
         "KEY_GAME_DATA_TRANSFER_SUCCEEDED_TITLE", "KEY_GAME_DATA_TRANSFER_SUCCEEDED_BODY"},
        {Category::GameDataLinkageResultPopup, std::make_shared<GameDataLinkageResultPopupParam>(false),
         "KEY_GAME_DATA_LINKAGE_FAILED_TITLE", "KEY_GAME_DATA_LINKAGE_FAILED_BODY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PopupControllerBase* popup = Open(c.category, c.param);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextAt(popup, "Frame/Title"), Out(c.title));
        EXPECT_EQ(TextAt(popup, "Frame/Body"), Out(c.body));
        Settle();
        PastTapInterval();
        ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/DecideButton"));
        Settle();
        // The decide button closes the popup, which leaves none behind for the next row.
        EXPECT_EQ(manager_->GetPopupCount(), 0);
    }
    // The transfer popup does not take the linkage record.
    PopupControllerBase* other =
        Open(Category::GameDataTransferResultPopup, std::make_shared<GameDataLinkageResultPopupParam>(true));
    ASSERT_NE(other, nullptr);
    // The foreign record does not keep the popup from opening, but its flag is not read: the title
    // stays empty even though the record says true.
    EXPECT_EQ(TextAt(other, "Frame/Title"), "");
}

}  // namespace
