// The reward list from the drops (grouping, the co-op rewards apart, the order) and the grid's
// pop-ins on the panel's clock: 225 ms apart from the grid's set-up, reward 0 completed at once, a
// cell recycled past its reward's moment completed without the pop-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultFixture.h"
#include "ingame/hud/result/GameResultRewardGrid.h"
#include "ingame/hud/result/GameResultRewardList.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace resulttest {
namespace {

using KorvoFunctionApp::QuestItemData;
using Type = GameResultGetRewardType;
using PopIn = GameResultGetRewardGridScrollCell::PopIn;

// Turns the single reward type into the separate flags a drop carries; Normal sets none of them.
// The unit type decides where the sort value is looked up: the tests use 2 for items and 3 for
// equipment.
QuestItemData Drop(int itemId, int num, Type type = Type::Normal, int rarity = 1, bool pickUp = false,
                   int unitType = 2) {
    QuestItemData drop;
    drop.itemId = itemId;
    drop.num = num;
    drop.rarity = rarity;
    drop.unitType = unitType;
    drop.isPickUp = pickUp;
    drop.isFirstClear = type == Type::FirstClear;
    drop.isMultiReward = type == Type::MultiParticipation;
    drop.isExtraReward = type == Type::ExtraReward;
    return drop;
}

// The part of a list entry the expectations compare. Rarity and pick-up are left out, so entries
// that differ only in those look alike here and are told apart by their amounts.
struct Summary {
    int itemId;
    int amount;
    Type type;
    bool operator==(const Summary&) const = default;
};

// Also checks that each entry's Index equals its place in the list, which the grid tests rely on
// when they look cells up by index.
std::vector<Summary> Summarise(const std::vector<GameResultGetRewardGridScrollCellItem>& items) {
    std::vector<Summary> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Index, static_cast<int>(i));
        out.push_back({items[i].ItemId, items[i].ItemAmount, items[i].DropType});
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup because it shares the namespace of Summary,
// and then prints entries legibly when a comparison fails.
void PrintTo(const Summary& s, std::ostream* os) {
    *os << "{" << s.itemId << " x" << s.amount << " type " << static_cast<int>(s.type) << "}";
}

// The amounts show what was merged: the first two drops become 2 + 3 = 5, while another rarity (1)
// and the pick-up (4) keep entries of their own. The co-op rewards stay at 5 and 6 although their
// keys are equal; merged they would read 11.
TEST(GameResultRewardListTest, DropsAreGroupedByTheirKeysWithTheCoopRewardsKeptApart) {
    const std::vector<QuestItemData> drops = {
        Drop(161000, 2),
        Drop(161000, 3),                         // one group
        Drop(161000, 1, Type::Normal, 2),        // another rarity
        Drop(161000, 4, Type::Normal, 1, true),  // a pick-up
        Drop(130000, 5, Type::MultiParticipation),
        Drop(130000, 6, Type::MultiParticipation),  // apart
    };
    // No master tables are passed, so no sort value separates the normal rewards and they keep the
    // order of their first drops.
    const auto items = GameResultRewardList::Build(drops, {}, false, false, nullptr);
    EXPECT_EQ(Summarise(items), (std::vector<Summary>{{130000, 5, Type::MultiParticipation},
                                                      {130000, 6, Type::MultiParticipation},
                                                      {161000, 5, Type::Normal},
                                                      {161000, 1, Type::Normal},
                                                      {161000, 4, Type::Normal}}));
}

// The type decides first and reward_sort only within a type. The normal drops arrive as 1, 3, 2,
// 4, 9, 8 with sort values 30, 20, 10, 10, 5 and 0, and so leave as 8, 9, 2, 4, 3, 1. Items 2 and
// 4 tie at 10 and keep their drop order, which an unstable sort would not guarantee.
TEST(GameResultRewardListTest, TheListRunsFirstClearCoopNormalExtraThenRewardSortKeepingEqualKeysInOrder) {
    KorvoMasterData::MasterList<KorvoMasterData::MasterItem> items(4);
    // Pairs of id and reward_sort.
    const int sorts[][2] = {{1, 30}, {2, 10}, {3, 20}, {4, 10}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].id = sorts[i][0];
        items[i].reward_sort = sorts[i][1];
    }
    // Only equipment 9 gets a row. Equipment 8 has none, falls back to a sort value of 0 and
    // therefore comes before 9 with its 5.
    KorvoMasterData::MasterList<KorvoMasterData::MasterEquipment> equipments(1);
    equipments[0].id = 9;
    equipments[0].reward_sort = 5;
    const std::vector<QuestItemData> drops = {Drop(1, 1, Type::ExtraReward),
                                              Drop(1, 1),
                                              Drop(3, 1),
                                              Drop(2, 1),
                                              Drop(4, 1),
                                              Drop(9, 1, Type::Normal, 1, false, 3),
                                              Drop(8, 1, Type::Normal, 1, false, 3),
                                              Drop(3, 1, Type::MultiParticipation),
                                              Drop(1, 1, Type::FirstClear)};
    const auto list = GameResultRewardList::Build(drops, {&equipments, &items}, false, false, nullptr);
    EXPECT_EQ(Summarise(list), (std::vector<Summary>{{1, 1, Type::FirstClear},
                                                     {3, 1, Type::MultiParticipation},
                                                     {8, 1, Type::Normal},  // equipment without a row: 0
                                                     {9, 1, Type::Normal},
                                                     {2, 1, Type::Normal},
                                                     {4, 1, Type::Normal},
                                                     {3, 1, Type::Normal},
                                                     {1, 1, Type::Normal},
                                                     {1, 1, Type::ExtraReward}}));
    EXPECT_EQ(list[2].masterEquipment, nullptr);
    // The entry points at the row in the table itself, not at a copy, so the tables must outlive
    // the list.
    EXPECT_EQ(list[3].masterEquipment, &equipments[0]);
}

class RewardGridTest : public ResultTest {
  protected:
    // A record with `count` single drops of items 1 .. count (the first a first-clear reward).
    std::unique_ptr<GameResultPanelParam> WithDrops(int count, bool doubleAp = false) {
        auto record = Record(10002, {50, 1}, {200, 2});
        // The second drop is item 200000 instead of item 2: the experience item, whose amount also
        // turns red with an experience bonus.
        for (int i = 1; i <= count; ++i)
            record->DisplayDropItemList.push_back(
                Drop(i == 2 ? 200000 : i, 1, i == 1 ? Type::FirstClear : Type::Normal));
        record->IsDoubleAp = doubleAp;
        return record;
    }
    // Null means that no cell currently holds this reward, as for rows out of view. Cells are
    // reused while scrolling, so a pointer from here is good only until the grid moves.
    GameResultGetRewardGridScrollCell* CellOf(GameResultPanel& panel, int index) {
        for (GameResultGetRewardGridScrollCell* cell : panel.rewardGridScrollView->GetCellList())
            if (cell->ItemIndex() == index) return cell;
        return nullptr;
    }
    // For tests that know the item but not its place, since the list is sorted and the drop order
    // does not survive. A cell may have no data, hence the check before the id is read.
    GameResultGetRewardGridScrollCell* CellOfItem(GameResultPanel& panel, int itemId) {
        for (GameResultGetRewardGridScrollCell* cell : panel.rewardGridScrollView->GetCellList())
            if (cell->ItemData() && cell->ItemData()->ItemId == itemId) return cell;
        return nullptr;
    }
};

// Reward i is due 225 x i ms after the grid's start time, so the last of the six is due at 1125
// ms, well inside the 120 frames watched. Reward 0 would be due at the start itself and is
// therefore shown completed, without a pop-in.
TEST_F(RewardGridTest, IconsPopIn225MillisecondsApartFromTheGridsSetUpAndRewardZeroIsShownCompleted) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    const auto record = WithDrops(6);
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
    const double start = panel->AnimationStartTime();
    EXPECT_DOUBLE_EQ(panel->IconAnimationInterval(), 225.0);
    ASSERT_NE(CellOf(*panel, 5), nullptr);
    EXPECT_EQ(CellOf(*panel, 0)->PopInState(), PopIn::Completed);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(CellOf(*panel, i)->PopInState(), PopIn::Scheduled) << i;
    // Each icon pops in its own frame: at or after start + 225 x i ms, before the next one's moment.
    std::vector<double> popped(6, -1.0);
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        for (int i = 1; i < 6; ++i)
            if (popped[i] < 0 && CellOf(*panel, i)->PopInState() == PopIn::Played)
                popped[i] = (engine::Time::unscaledTime() - start) * 1000.0;
    }
    for (int i = 1; i < 6; ++i) {
        // One millisecond of slack covers rounding, and the upper bound adds one frame of about
        // 16.7 ms, because an icon can start only when a frame runs. For i = 3 the window is 674
        // to about 692.7 ms.
        EXPECT_GE(popped[i], 225.0 * i - 1.0) << i;
        EXPECT_LT(popped[i], 225.0 * i + 1000.0 / 60 + 1.0) << i;
    }
}

// Reward 16 has no cell at first, so its moment passes unseen. When scrolling brings it into view,
// the cell must show it finished, not start a late pop-in.
TEST_F(RewardGridTest, ACellRecycledForARewardWhoseMomentHasPassedShowsItCompleted) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    const auto record = WithDrops(20);
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
    GameResultGetRewardGridGridScrollView& grid = *panel->rewardGridScrollView;
    EXPECT_EQ(CellOf(*panel, 16), nullptr) << "row 4 is out of view";
    const std::size_t cells = grid.GetCellList().size();
    // Six seconds, beyond the moment of reward 16 at 16 x 225 = 3600 ms and even that of the last
    // reward, 19 x 225 = 4275 ms.
    Frames(6 * 60);
    // The jump takes effect within the call, so the cell is looked up again straight away, before
    // any frame could change its state.
    grid.ScrollTo(16, 0.0f, engine::Ease::Linear, 0.0f);
    GameResultGetRewardGridScrollCell* recycled = CellOf(*panel, 16);
    ASSERT_NE(recycled, nullptr);
    EXPECT_EQ(recycled->PopInState(), PopIn::Completed);
    EXPECT_EQ(recycled->AnimatedIndex(), 16);
    // An unchanged number of cells shows that the existing ones were handed on and no new ones
    // made, which is also why reward 0 no longer has a cell.
    EXPECT_EQ(grid.GetCellList().size(), cells) << "the cells of rows 0 and 1 went to rows 3 and 4";
    EXPECT_EQ(CellOf(*panel, 0), nullptr);
}

// Two rules overlap: the double reward colours everything except the first-clear reward, and a
// multiplier above 10000 colours the experience item alone. In the last case 12000 therefore turns
// only item 200000 red.
TEST_F(RewardGridTest, WithTheDoubleRewardEveryAmountButFirstClearIsRedAndTheExperienceItemWithTheBonus) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    struct Case {
        bool doubleAp;
        int multiplier;
        std::vector<bool> red;  // items 1 (first clear), 200000 and 3
    };
    const Case cases[] = {{false, 10000, {false, false, false}},
                          {true, 10000, {false, true, true}},
                          {false, 12000, {false, true, false}}};
    for (const Case& c : cases) {
        auto record = WithDrops(3, c.doubleAp);
        record->PlayerExtMultiplier = c.multiplier;
        GameResultPanel* panel = MakePanel();
        ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
        // In the same order as the red flags of a case. The cells are looked up by item because
        // the list's sorting may place them differently.
        const int itemIds[] = {1, 200000, 3};
        for (int i = 0; i < 3; ++i) {
            GameResultGetRewardGridScrollCell* cell = CellOfItem(*panel, itemIds[i]);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->IsAmountRed(), c.red[static_cast<std::size_t>(i)])
                << c.doubleAp << " " << itemIds[i];
            // The cell keeps the decision and the icon draws it, so both are checked.
            EXPECT_EQ(cell->itemIcon->IsAmountRed(), c.red[static_cast<std::size_t>(i)]);
            EXPECT_EQ(cell->firstClearRewardFrame->activeSelf(), i == 0);
        }
    }
}

// With no rewards there is nothing to pop in, yet the entry still has work to do: the
// initialisation leaves the grid deaf to pointers and only InAnimation opens it again. Skipping
// the entry for an empty list would leave it closed.
TEST_F(RewardGridTest, AnEmptyDropListLeavesTheGridEmptyAndItsEntryOnlyTakesPointersAgain) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    const auto record = WithDrops(0);
    GameResultPanel* panel = MakePanel();
    ASSERT_NO_FATAL_FAILURE(Initialize(*panel, *record));
    EXPECT_TRUE(panel->rewardGridScrollView->GetCellList().empty());
    EXPECT_FALSE(panel->rewardGridScrollView->cellParentCanvasGroup->blocksRaycasts());
    engine::Task<void> entry = panel->rewardGridScrollView->InAnimation({});
    // Complete as soon as the call returns, so an empty grid does not delay whoever awaits it.
    EXPECT_TRUE(entry.IsCompleted());
    EXPECT_TRUE(panel->rewardGridScrollView->cellParentCanvasGroup->blocksRaycasts());
}

}  // namespace
}  // namespace resulttest
