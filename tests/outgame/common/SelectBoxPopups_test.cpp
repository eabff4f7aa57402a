// The select-box popups and the reward detail popups on their templates, the real popup framework
// and the sample master rows: box 800001 holds three weapons (rows 1–3, one each), box 800002 two
// rows of item 130000 (row 4: 1000 as unit type 1, row 5: 10 as a bag item); random piece 1000
// has three candidates at 40, 30 and 30 %.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SampleMaster.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/rewards/RewardItemDetailPopups.h"
#include "outgame/common/rewards/RewardItemIcon.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/common/selectbox/SelectBoxPopups.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

using popuptest::Category;
using PopupType = ProjectDefinition::ItemDetailPopupType;

// Fixture for the reward and select-box popups: the popup framework of the base fixture, English
// texts and the sample rows. The helpers turn a popup's live objects into values that a test can
// compare, so a test opens a popup, lets it settle, and then reads its rows through Rows and
// Shown.
class RewardPopupsTest : public popuptest::CommonPopupTest {
  protected:
    void SetUp() override {
        CommonPopupTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the set-up would go on with a half-built framework.
        if (HasFatalFailure()) return;
        // The expectations below compare English literals such as "Coin" and "Reward", so they
        // depend on this language.
        engine::LocalizationSettings::SetSelectedLanguage("en");
        popuptest::LoadSampleMaster();
    }
    void TearDown() override {
        // gtest runs TearDown even when SetUp stopped early, so the language is put back in that
        // case too.
        engine::LocalizationSettings::SetSelectedLanguage(
            std::string(engine::LocalizationSettings::kDefaultLanguage));
        CommonPopupTest::TearDown();
    }
    // The active rows of the popup's list, in order.
    template <class Row>
    static std::vector<Row*> Rows(RewardListPopupBase* popup) {
        std::vector<Row*> rows;
        engine::Transform* content = popup->scrollRect->content->transform();
        // Inactive children are passed over, and so are active ones without a Row component, so
        // the result can be shorter than childCount().
        for (int i = 0; i < content->childCount(); ++i)
            if (engine::GameObject* row = content->GetChild(i)->gameObject(); row->activeSelf())
                if (Row* component = row->GetComponent<Row>()) rows.push_back(component);
        return rows;
    }
    // What a row's reward icon shows: "item 130000 x20", "equipment 10001", or "empty".
    static std::string Shown(const RewardItemIcon& icon) {
        // Equipment is asked first: were both icons active, the row would be reported as
        // equipment. The count is added only while its text is active, so a hidden count gives
        // plain "item 161000".
        if (icon.equipmentIcon->gameObject()->activeSelf())
            return "equipment " + std::to_string(icon.equipmentIcon->EquipmentId());
        if (icon.itemIcon->gameObject()->activeSelf())
            return "item " + std::to_string(icon.itemIcon->ItemId()) +
                   (icon.itemIcon->countText->gameObject()->activeSelf()
                        ? " " + icon.itemIcon->countText->text()
                        : std::string());
        return "empty";
    }
    static bool Enabled(const engine::ObjectRef<KorvoButton>& button) { return button->IsButtonEnabled(); }
    void TapAndWait(const engine::ObjectRef<KorvoButton>& button) {
        // The interval passes before each tap, so two calls in a row on one button count as two
        // picks.
        PastTapInterval();
        Tap(button->gameObject());
        Settle();
    }
};

// With one box to spend, a single pick uses up everything, so each step below moves the whole
// popup between "nothing chosen" and "full".
TEST_F(RewardPopupsTest, TheSelectPopupSpreadsTheBoxesOverItsRowsWithPlusAndMinus) {
    auto* popup =
        Open<SelectBoxPopup>(Category::SelectBoxPopup, std::make_shared<SelectBoxPopupParam>(800001, 1));
    ASSERT_NE(popup, nullptr);
    Settle();
    EXPECT_EQ(popup->descriptionText->text(), "Choose up to 1 rewards");
    // A reference to the popup's own list: it is good only while the popup lives, and the checks
    // after each tap read the cells' current state.
    const std::vector<SelectBoxCell*>& cells = popup->Cells();
    ASSERT_EQ(cells.size(), 3u);
    const char* names[] = {"Guardian Spear", "Spring Wand", "Hunter Bow"};
    for (std::size_t row = 0; row < cells.size(); ++row) {
        EXPECT_EQ(cells[row]->itemName->text(), names[row]);
        // Box 800001 holds the weapons in id order: row 0 is 10000, row 1 is 10001 and row 2 is
        // 10002.
        EXPECT_EQ(Shown(*cells[row]->itemIcon), "equipment " + std::to_string(10000 + row));
        EXPECT_EQ(cells[row]->amountText->text(), "0") << "the template's count";
        EXPECT_TRUE(Enabled(cells[row]->plusButton));
        EXPECT_FALSE(Enabled(cells[row]->minusButton));
    }
    EXPECT_FALSE(Enabled(popup->decideButton)) << "every count is 0";

    TapAndWait(cells[1]->plusButton);
    EXPECT_EQ(cells[1]->amountText->text(), "1");
    // The pick on row 1 brings the total to 1 of 1. Every plus goes off, the picked row's
    // included, while a minus is on only where there is something to give back.
    for (std::size_t row = 0; row < cells.size(); ++row) {
        EXPECT_FALSE(Enabled(cells[row]->plusButton)) << "no room left: " << row;
        EXPECT_EQ(Enabled(cells[row]->minusButton), row == 1) << row;
    }
    EXPECT_TRUE(Enabled(popup->decideButton));

    // The handler is called directly because the button is disabled by now: the limit has to hold
    // in OnPlus itself, not only in the button's state.
    cells[0]->OnPlus();
    EXPECT_EQ(cells[0]->SelectCount(), 0) << "a plus without room changes nothing";
    TapAndWait(cells[1]->minusButton);
    EXPECT_EQ(cells[1]->amountText->text(), "0");
    // The same for the lower end: the count is 0 again and the disabled minus is bypassed.
    cells[1]->OnMinus();
    EXPECT_EQ(cells[1]->amountText->text(), "0") << "a minus at 0 stays at 0";
    // The box given back by row 1 is free for any row, so all three plus buttons return, and with
    // a total of 0 there is again nothing to decide.
    for (SelectBoxCell* cell : cells)
        EXPECT_TRUE(Enabled(cell->plusButton));
    EXPECT_FALSE(Enabled(popup->decideButton));
}

// Two of the three boxes are spent, which also shows that decide does not need all of them to be
// used.
TEST_F(RewardPopupsTest, TheDecideOpensTheConfirmListOfThePickedRowsAndItsCancelKeepsTheCounts) {
    auto* popup =
        Open<SelectBoxPopup>(Category::SelectBoxPopup, std::make_shared<SelectBoxPopupParam>(800002, 3));
    ASSERT_NE(popup, nullptr);
    Settle();
    ASSERT_EQ(popup->Cells().size(), 2u);
    EXPECT_EQ(popup->Cells()[0]->itemName->text(), "Coin");
    // Row 1 is the bag item with 10 per pick. Row 0 stays at 0 and must therefore be missing from
    // the confirm list.
    TapAndWait(popup->Cells()[1]->plusButton);
    TapAndWait(popup->Cells()[1]->plusButton);
    TapAndWait(popup->decideButton);
    auto* confirm = manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->descriptionText->text(), "Receive the following rewards?") << "the template's text";
    const std::vector<SelectBoxConfirmCell*> rows = Rows<SelectBoxConfirmCell>(confirm);
    ASSERT_EQ(rows.size(), 1u) << "only the rows picked";
    // The confirm row shows the total and not the number of picks: 2 picks x 10 = 20.
    EXPECT_EQ(Shown(*rows[0]->itemIcon), "item 130000 x20") << "10 a pick, picked twice";
    ASSERT_NE(confirm->cancelButton.Get(), nullptr);
    TapAndWait(confirm->cancelButton);
    EXPECT_EQ(manager_->GetOpenningPopup<SelectBoxConfirmPopup>(Category::SelectBoxConfirmPopup), nullptr);
    // The pointer must be the one opened above: the select popup stayed open under the confirm
    // popup, and a newly opened one would have lost the counts.
    ASSERT_EQ(manager_->GetOpenningPopup<SelectBoxPopup>(Category::SelectBoxPopup), popup)
        << "back to choosing";
    EXPECT_EQ(popup->Cells()[1]->SelectCount(), 2);
    // The result can be read while the popup is still open. A cancelled confirm has used no box,
    // so the flag must still be false.
    const auto* result = dynamic_cast<const SelectBoxPopupResult*>(popup->PopupResult().get());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsUsedSelectBox);
}

// The contents view is the confirm popup's class under another category and with another parameter
// class, so the missing decide button is what sets this template apart.
TEST_F(RewardPopupsTest, TheContentsPopupListsEveryRewardOnceAndOffersNoDecide) {
    auto* contents = Open<SelectBoxConfirmPopup>(Category::SelectBoxContentsPopup,
                                                 std::make_shared<SelectBoxContentsPopupParam>(800002, 7));
    ASSERT_NE(contents, nullptr);
    Settle();
    EXPECT_EQ(contents->decideButton.Get(), nullptr) << "a decide would send every reward";
    EXPECT_EQ(contents->descriptionText->text(), "Choose up to 7 rewards") << "the boxes held";
    const std::vector<SelectBoxConfirmCell*> rows = Rows<SelectBoxConfirmCell>(contents);
    ASSERT_EQ(rows.size(), 2u);
    // The amounts are those of one box, x1000 and x10. The 7 boxes held appear only in the
    // description and do not multiply the rows.
    EXPECT_EQ(Shown(*rows[0]->itemIcon), "item 130000 x1000");
    EXPECT_EQ(Shown(*rows[1]->itemIcon), "item 130000 x10");
    EXPECT_TRUE(rows[0]->itemIcon->button->IsButtonEnabled()) << "a row's icon shows the reward's detail";
}

TEST_F(RewardPopupsTest, TheDetailPopupShowsOneRowPerLineWithRatesOnlyForRandomRewards) {
    // The capture starts before the popup is opened, or the log line checked below would be
    // missed.
    testsupport::LogCapture log;
    // The count 2 comes back in the message, and a missing title falls back to "Reward".
    RewardPopupManager::OpenRewardDetailPopup(1000, 101, 0, 2, std::nullopt);
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[RewardPopupManager] RewardItemDetailPopup: 3 lines"));
    auto* random = manager_->GetOpenningPopup<RewardItemDetailPopup>(Category::RewardItemDetailPopup);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->titleText->text(), "Reward");
    EXPECT_EQ(random->messageText->text(), "You get 2 of the following at random");
    EXPECT_TRUE(random->messageText->gameObject()->activeSelf());
    EXPECT_TRUE(random->cautionText->gameObject()->activeSelf());
    std::vector<std::string> lines;
    for (RewardItemDetailCell* row : Rows<RewardItemDetailCell>(random)) {
        EXPECT_FALSE(row->itemIcon->button->IsButtonEnabled()) << "no detail from the detail";
        // A hidden rate text keeps its string, so the suffix makes it count: "Elsk Piece 40.00%
        // hidden" would not match the expected line.
        lines.push_back(row->itemText->text() + " " + row->rateText->text() +
                        (row->rateText->gameObject()->activeSelf() ? "" : " hidden"));
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Elsk Piece 40.00%", "Gavro Piece 30.00%", "Fennic Piece 30.00%"}));
    // The next popup has the same category, so this one has to be gone before GetOpenningPopup is
    // asked again.
    random->Close();
    Settle();

    // An ordinary item gives one line without a rate, and the title passed in replaces the
    // default.
    RewardPopupManager::OpenRewardDetailPopup(161000, 2, 0, 3, "Drops");
    Settle();
    auto* plain = manager_->GetOpenningPopup<RewardItemDetailPopup>(Category::RewardItemDetailPopup);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->titleText->text(), "Drops");
    EXPECT_FALSE(plain->messageText->gameObject()->activeSelf()) << "no message";
    EXPECT_FALSE(plain->cautionText->gameObject()->activeSelf()) << "no rates, no caution";
    const std::vector<RewardItemDetailCell*> rows = Rows<RewardItemDetailCell>(plain);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Shown(*rows[0]->itemIcon), "item 161000 x3");
    EXPECT_FALSE(rows[0]->rateText->gameObject()->activeSelf());
}

TEST_F(RewardPopupsTest, RatesAreHundredthsOfAPercentWithTwoDecimals) {
    const struct {
        int rate;
        const char* text;
    } cases[] = {{10000, "100.00%"}, {0, "0.00%"}, {1234, "12.34%"}, {5, "0.05%"}, {50, "0.50%"}};
    // The last two digits are the decimals: 1234 gives 12 and 34, so "12.34%". Small rates need
    // the padding zeros, as 5 is "0.05%" and not "0.5%".
    for (const auto& c : cases)
        EXPECT_EQ(RewardItemDetailCell::RateText(c.rate), c.text) << c.rate;
}

TEST_F(RewardPopupsTest, TheListPopupMergesLinesOfOneRewardAndIsTitledByItsKind) {
    // Five lines become three rows in the order of their first appearance. The first and third are
    // the same reward and add up to 3 + 4 = 7, the line with id 0 is dropped, and the last differs
    // from the first in its fourth value and keeps its own row.
    engine::Task<void> open = RewardItemDetailPopup::OpenRewardItemDetailPopup(
        {{161000, 3, 2, 1}, {0, 9, 2, 1}, {161000, 4, 2, 1}, {10001, 1, 3, 2}, {161000, 4, 2, 2}}, {},
        PopupType::FirstQuestReward);
    Settle();
    auto* list = manager_->GetOpenningPopup<RewardItemDetailListPopup>(Category::RewardItemDetailListPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->titleText->text(), "First-clear reward");
    std::vector<std::string> shown;
    for (RewardItemDetailCell* row : Rows<RewardItemDetailCell>(list))
        shown.push_back(Shown(*row->itemIcon));
    EXPECT_EQ(shown, (std::vector<std::string>{"item 161000 x7", "equipment 10001", "item 161000 x4"}))
        << "rarity 1 and 2 of one item stay apart; item 0 is dropped";
    EXPECT_FALSE(list->scrollRect->vertical) << "three rows fit the viewport";
    // The task follows the popup's life and not its opening: it is still pending here and
    // completes only after Close has settled.
    EXPECT_FALSE(open.IsCompleted()) << "awaited until it closes";
    list->Close();
    Settle();
    EXPECT_TRUE(open.IsCompleted());

    // A single line takes the other path, to the popup category without a list, and its task is
    // awaited in the same way.
    engine::Task<void> single =
        RewardItemDetailPopup::OpenRewardItemDetailPopup({{161000, 3, 2, 1}}, {}, PopupType::ShopResult);
    Settle();
    auto* one = manager_->GetOpenningPopup<RewardItemDetailPopup>(Category::RewardItemDetailPopup);
    ASSERT_NE(one, nullptr) << "one line opens the single-line popup";
    EXPECT_EQ(one->titleText->text(), "Purchase complete");
    one->Close();
    Settle();
    EXPECT_TRUE(single.IsCompleted());
    // With no lines there is nothing to wait for, so the task is complete as soon as it is
    // returned.
    EXPECT_TRUE(RewardItemDetailPopup::OpenRewardItemDetailPopup({}, {}, PopupType::DropItem).IsCompleted());
}

// Rows taller than the viewport: the frame stops at its maximum, the view scrolls and starts at the
// top.
TEST_F(RewardPopupsTest, ALongListScrollsFromTheTopInAFrameOfTheMaximumHeight) {
    std::vector<RewardItemDetailListPopupParam::RewardItemDetailInfo> infos;
    // Each row has a different rarity, so no two of the eight are the same reward.
    for (int rarity = 1; rarity <= 8; ++rarity)
        infos.push_back({161000, 2, rarity, 1, false});
    auto* list = Open<RewardItemDetailListPopup>(
        Category::RewardItemDetailListPopup,
        std::make_shared<RewardItemDetailListPopupParam>(PopupType::DropItem, infos, "Eight", std::nullopt));
    ASSERT_NE(list, nullptr);
    Settle();
    EXPECT_EQ(Rows<RewardItemDetailCell>(list).size(), 8u);
    EXPECT_EQ(list->titleText->text(), "Eight");
    EXPECT_TRUE(list->scrollRect->vertical);
    EXPECT_FLOAT_EQ(list->rewardFrameLayoutElement->sizeDelta().y, list->rewardFrameMaxHeight);
    // The content has to be taller than the largest frame, or the scrolling checked here would
    // have no reason to be on.
    EXPECT_GT(list->scrollRect->content->sizeDelta().y, list->rewardFrameMaxHeight);
    EXPECT_NEAR(list->scrollRect->verticalNormalizedPosition(), 1.0f, 1e-4);
}

// One icon is set up several times in a row, so each Setup also has to undo what the one before it
// showed.
TEST_F(RewardPopupsTest, ARewardIconShowsItsKindAndItsTapOpensTheDetailUnlessGivenItsOwnAction) {
    auto* contents = Open<SelectBoxConfirmPopup>(Category::SelectBoxContentsPopup,
                                                 std::make_shared<SelectBoxContentsPopupParam>(800001, 1));
    ASSERT_NE(contents, nullptr);
    Settle();
    // at(0) throws on an empty list, so a popup without rows fails the test instead of reading
    // past the end.
    RewardItemIcon* icon = Rows<SelectBoxConfirmCell>(contents).at(0)->itemIcon.Get();
    // Id 0 shows no picture whatever the amount, but the highlight, switched by the seventh
    // argument, is independent of that.
    icon->Setup(0, 9999, 0, 0, true, AssetCrateReleaseLabel::Outgame, true, false);
    EXPECT_EQ(Shown(*icon), "empty");
    EXPECT_TRUE(icon->pickUpHighlight->activeSelf());
    // The last two arguments swap: the lock mark comes on through the eighth, and the highlight
    // left from the previous call must go off.
    icon->Setup(10002, 3, 2, 1, true, AssetCrateReleaseLabel::Outgame, false, true);
    EXPECT_EQ(Shown(*icon), "equipment 10002");
    EXPECT_TRUE(icon->equipmentIcon->lockMark->activeSelf());
    EXPECT_FALSE(icon->pickUpHighlight->activeSelf());

    icon->Setup(161000, 2, 0, 5, true, AssetCrateReleaseLabel::Outgame, false, false);
    testsupport::LogCapture log;
    TapAndWait(icon->button);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[RewardPopupManager] RewardItemDetailPopup: 1 lines"));
    ASSERT_NE(manager_->GetOpenningPopup<RewardItemDetailPopup>(Category::RewardItemDetailPopup), nullptr);
    // Closed here so that the search after the next tap can only find a popup which that tap
    // opened.
    manager_->GetOpenningPopup<RewardItemDetailPopup>(Category::RewardItemDetailPopup)->Close();
    Settle();

    int taps = 0;
    // An own action replaces the opening of the detail popup and is not run in addition to it.
    icon->SetClickCallback([&taps] { ++taps; });
    TapAndWait(icon->button);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(manager_->GetOpenningPopup<RewardItemDetailPopup>(Category::RewardItemDetailPopup), nullptr);
    // Passing null does not bring the default action back: the icon has no action left and its
    // button goes off.
    icon->SetClickCallback(nullptr);
    EXPECT_FALSE(icon->button->IsButtonEnabled());
}

}  // namespace
