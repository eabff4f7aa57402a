// The reward details on the sample master rows: the dispatcher's popup for select boxes, equipment
// with and without a row, random rewards and plain items; the list popup's merged cells; and the
// select box's spreading, limits, confirm rows, request and view mode. The supply box 800002 has
// two rows sharing item 130000 (row 4 as coins, row 5 as a bag item).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SampleMaster.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/common/selectbox/SelectBoxData.h"

namespace {

using Category = PopupDefinition::PopupCategory;
using Info = RewardItemDetailListPopupParam::RewardItemDetailInfo;
using Item = SelectBoxConfirmPopupItemData;

// Needs no popup manager: the tests look at the parameters and selections that the popups would be
// given. A loaded scene, English texts and the sample master rows are enough for that.
class RewardDetailsTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
        engine::LocalizationSettings::ResetForTests();
        engine::LocalizationSettings::SetSelectedLanguage("en");
        popuptest::LoadSampleMaster();
    }
    void TearDown() override {
        // The selected language is shared by the whole process, so it goes back to the default for
        // the tests that follow.
        engine::LocalizationSettings::SetSelectedLanguage(
            std::string(engine::LocalizationSettings::kDefaultLanguage));
    }
};

TEST_F(RewardDetailsTest, TheDispatcherPicksThePopupByTheRewardAndTheTitleFallsBackToTheRewardText) {
    {
        SCOPED_TRACE("a select box, also passed as equipment");
        // 3 is the unit type the equipment cases below use. The result must still be the box
        // popup, so being a select box counts before the unit type does.
        for (int unitType : {2, 3}) {
            const RewardDetailPopup popup =
                RewardPopupManager::DetailPopupOf(800001, unitType, 0, 4, "Drops");
            ASSERT_EQ(popup.category, Category::SelectBoxContentsPopup);
            const auto* param = dynamic_cast<const SelectBoxContentsPopupParam*>(popup.param.get());
            ASSERT_NE(param, nullptr);
            EXPECT_TRUE(param->IsViewContents);
            EXPECT_EQ(param->ItemNum, 4);
            // One item for each row of the box. The last field is the number of picks, which is 1
            // in this view although nothing was picked and the amount passed is 4.
            EXPECT_EQ(param->Items, (std::vector<Item>{{1, 800001, 10000, 3, 1, 1, 1},
                                                       {2, 800001, 10001, 3, 1, 1, 1},
                                                       {3, 800001, 10002, 3, 1, 1, 1}}));
        }
    }
    {
        SCOPED_TRACE("equipment with a row");
        // The arguments are item id, unit type, rarity, amount and title. Rarity 4 is passed
        // through to the popup, next to the master row found for 10001.
        const RewardDetailPopup popup = RewardPopupManager::DetailPopupOf(10001, 3, 4, 1, std::nullopt);
        ASSERT_EQ(popup.category, Category::EquipmentSkillCheckPopup);
        const auto* param = dynamic_cast<const MasterEquipmentSkillCheckPopupParam*>(popup.param.get());
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->Equipment->id, 10001);
        EXPECT_EQ(param->Rarity, 4);
    }
    // The rewards that end in the plain detail popup. A title that is absent or empty becomes
    // "Reward", while "Drops" is kept. Random rewards put their amount in the message, list their
    // candidates with rates (4000 + 3000 + 3000 = 10000) and show rates even when the list is
    // empty. The other cases give one line that repeats the item, unit type, rarity and amount
    // passed in, with a rate of 0.
    const struct {
        const char* name;
        int itemId;
        int unitType;
        int amount;
        std::optional<std::string> title;
        std::string expectedTitle;
        std::string message;
        std::vector<RewardItemDetailPopupItemData> lines;
        bool rates;
    } cases[] = {
        {"equipment without a row", 99999, 3, 2, "Drops", "Drops", "", {{99999, 3, 2, 2, 0}}, false},
        {"a random piece",
         1000,
         101,
         2,
         std::nullopt,
         "Reward",
         "You get 2 of the following at random",
         {{100011, 2, 0, 0, 4000}, {100012, 2, 0, 0, 3000}, {100013, 2, 0, 0, 3000}},
         true},
        {"a random item without candidates",
         1001,
         101,
         1,
         "",
         "Reward",
         "You get 1 of the following at random",
         {},
         true},
        {"a plain item", 161000, 2, 3, std::nullopt, "Reward", "", {{161000, 2, 2, 3, 0}}, false},
        {"no unit type", 0, 9999, 0, std::nullopt, "Reward", "", {{0, 9999, 2, 0, 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RewardDetailPopup popup =
            RewardPopupManager::DetailPopupOf(c.itemId, c.unitType, 2, c.amount, c.title);
        ASSERT_EQ(popup.category, Category::RewardItemDetailPopup);
        // The category and the parameter's type belong together, so the cast must succeed once the
        // category matches.
        const auto* param = dynamic_cast<const RewardItemDetailPopupParam*>(popup.param.get());
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->Title, c.expectedTitle);
        EXPECT_EQ(param->Message, c.message);
        EXPECT_EQ(param->Items, c.lines);
        EXPECT_EQ(param->RateDisplay, c.rates);
    }
}

TEST_F(RewardDetailsTest, TheListPopupSumsLinesOfOneRewardAndDropsItemZero) {
    const RewardItemDetailListPopupParam param(ProjectDefinition::ItemDetailPopupType::DropItem,
                                               {{5, 2, 1, 3, false},
                                                {0, 2, 1, 9, false},
                                                {5, 2, 2, 4, false},
                                                {7, 3, 1, 1, true},
                                                {5, 2, 1, 4, false},
                                                {7, 3, 1, 1, false},
                                                {7, 3, 1, 2, true}},
                                               std::nullopt, std::nullopt);
    // Lines merge only when all fields but the amount are equal, and stay in the order of their
    // first appearance. Item 5 gives 3 + 4 = 7, while its line with 2 in the third field stays
    // apart. Item 7 gives 1 + 2 = 3 for the lines flagged true and keeps its unflagged line. The
    // line of item 0 is gone despite its amount of 9.
    EXPECT_EQ(param.MergedInfos(),
              (std::vector<Info>{
                  {5, 2, 1, 7, false}, {5, 2, 2, 4, false}, {7, 3, 1, 3, true}, {7, 3, 1, 1, false}}));
}

TEST_F(RewardDetailsTest, TheBoxesHeldSpreadOverTheRowsWithinTheTotalAndNeverBelowZero) {
    // One box for three rows: the limit is on the sum of all counts, not on each row.
    SelectBoxSelection one(SelectBoxPopupParam(800001, 1));
    ASSERT_EQ(one.Rows().size(), 3u);
    EXPECT_FALSE(one.DecideEnabled()) << "every count is 0";
    // AmountChange returns the row's count after the change. A change that would break a limit is
    // not an error; the count simply stays as it was.
    EXPECT_EQ(one.AmountChange(1, -1), 0) << "a minus at 0 stays at 0";
    EXPECT_EQ(one.AmountChange(1, +1), 1);
    // With the one box given to row 1, plus is off for the empty rows as well, and minus is on
    // only where there is something to take back.
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_FALSE(one.PlusEnabled(row)) << "one plus takes the whole maximum: " << row;
        EXPECT_EQ(one.MinusEnabled(row), row == 1) << row;
    }
    EXPECT_TRUE(one.DecideEnabled());
    EXPECT_EQ(one.AmountChange(0, +1), 0) << "no room left";
    EXPECT_EQ(one.AmountChange(1, -1), 0);
    // Taking the pick back frees the total again, so plus returns for all three rows at once.
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_TRUE(one.PlusEnabled(row)) << row;

    SelectBoxSelection three(SelectBoxPopupParam(800001, 3));
    three.AmountChange(2, +1);
    three.AmountChange(0, +1);
    three.AmountChange(2, +1);
    // Two picks of row 2 and one of row 0 use up the three boxes: 3 - 3 = 0. The next plus leaves
    // row 2 at 2.
    EXPECT_EQ(three.GetAvailableIncreaseAmount(), 0);
    EXPECT_EQ(three.AmountChange(2, +1), 2);
    // Row 1 is left out, and row 0 comes first although row 2 was picked before it. The last field
    // now holds the picks, 1 and 2.
    const std::vector<Item> picked = three.SelectedItems();
    EXPECT_EQ(picked, (std::vector<Item>{{1, 800001, 10000, 3, 1, 1, 1}, {3, 800001, 10002, 3, 1, 1, 2}}))
        << "only the rows picked, in table order";
}

// Follows a pick from the selection through the confirm amount to the request. Both rows of this
// box give item 130000, so only the row id says which one was meant. The request also drops items
// whose row id and box don't match: row 4 is not a row of box 800001, and box 800002 has no row
// 99.
TEST_F(RewardDetailsTest, TheConfirmRowsAndTheRequestCarryEachPickedRowsOwnId) {
    SelectBoxSelection supply(SelectBoxPopupParam(800002, 3));
    ASSERT_EQ(supply.Rows().size(), 2u);
    // AmountChange takes the position in the list, not the row id: position 1 is row 5.
    supply.AmountChange(1, +1);
    supply.AmountChange(1, +1);
    const std::vector<Item> picked = supply.SelectedItems();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].itemId, 130000);
    EXPECT_EQ(picked[0].unitType, 2);
    EXPECT_EQ(SelectBoxConfirmAmount(picked[0]), 20) << "10 a pick, picked twice";
    const std::vector<KorvoFunctionApp::SelectBox> request = SelectBoxRequestItems(picked);
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].detailId, 5) << "row 5, not the first row of item 130000 (row 4)";
    EXPECT_EQ(request[0].num, 2);
    // A reward without a row of its box is not sent.
    EXPECT_TRUE(
        SelectBoxRequestItems({{4, 800001, 130000, 1, 0, 1000, 1}, {99, 800002, 1, 2, 0, 1, 1}}).empty());

    const SelectBoxContentsPopupParam contents(800002, 7);
    EXPECT_TRUE(contents.IsViewContents);
    EXPECT_EQ(contents.ItemNum, 7);
    // Both rows are listed with their amount for one pick, 1000 and 10. The 7 boxes appear only in
    // ItemNum and don't multiply the rows.
    EXPECT_EQ(contents.Items,
              (std::vector<Item>{{4, 800002, 130000, 1, 0, 1000, 1}, {5, 800002, 130000, 2, 0, 10, 1}}));
    // The confirm popup shares the parameter's view flag with the contents popup, but here a
    // choice is still to be made, so it is off.
    const SelectBoxConfirmPopupParam confirm(800002, 0, picked);
    EXPECT_FALSE(confirm.IsViewContents);
}

}  // namespace
