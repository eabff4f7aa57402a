// The grid of equipment icons: each cell an icon of its owned piece, rebound as the grid scrolls,
// and the cells collected for the entry by the first update.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/lists/EquipmentIconListGridScroll.h"
#include "outgame/ui/widgets/EquipmentIcon.h"

namespace {

using outgameuitest::KitTest;

// Builds a real grid with a cell template and owned pieces in memory. A piece's id and instance id
// both come from its index, so a test can tell from a cell which item it shows.
class EquipmentIconListGridScrollTest : public KitTest {
  protected:
    // A 4-column grid of 200 x 200 cells, 20 apart, two rows tall, copied from a template of ours.
    EquipmentIconListGridScrollView* MakeGrid() {
        // Two rows take 200 + 20 + 200 = 420, and four columns with their gaps fit into 880.
        engine::GameObject* frame = Panel("Grid", engine::Rect(0, 0, 880, 420));
        auto* grid = frame->AddComponent<EquipmentIconListGridScrollView>();
        grid->content = RectOf(UiObject("Content", frame));
        grid->cellParentCanvasGroup = grid->content->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::GameObject* cell = UiObject("Cell", frame);
        RectOf(cell)->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
        auto* cellScript = cell->AddComponent<EquipmentIconListGridScrollCell>();
        cellScript->canvasGroup = cell->AddComponent<engine::CanvasGroup>();
        engine::GameObject* iconObject = UiObject("Icon", cell);
        auto* icon = iconObject->AddComponent<EquipmentIcon>();
        icon->countText = UiObject("Count", iconObject)->AddComponent<engine::Text>();
        cellScript->equipmentIcon = icon;
        // The template sits under the frame and not under the content, and it is inactive, so it
        // is not seen as a cell of its own.
        cell->SetActive(false);
        grid->cellPrefab = cell;
        return grid;
    }
    std::vector<EquipmentIconListGridScrollCellItem> Pieces(int count) {
        std::vector<EquipmentIconListGridScrollCellItem> items;
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<KorvoMasterData::MasterEquipment>();
            row->id = 10001 + i;
            row->equipment_type = 2;
            // The icon info takes only a raw pointer to the row, so the fixture has to own the row
            // for as long as cells may read it. Growing the vector moves the shared pointers and
            // not the rows, so pointers handed out earlier stay valid.
            rows_.push_back(row);
            auto info = std::make_shared<EquipmentIconInfo>();
            info->TargetMasterEquipment = row.get();
            info->CurrentEquipmentData.equipmentId = row->id;
            info->CurrentEquipmentData.itemInstanceId = "piece-" + std::to_string(i);
            items.emplace_back(info);
        }
        return items;
    }
    // Ids in the order of the grid's cell list. Inactive cells are left out, since they may still
    // hold the piece they showed last.
    static std::vector<int> ShownIds(EquipmentIconListGridScrollView& grid) {
        std::vector<int> ids;
        for (EquipmentIconListGridScrollCell* cell : grid.GetCellList())
            if (cell->gameObject()->activeSelf()) ids.push_back(cell->equipmentIcon->EquipmentId());
        return ids;
    }

    std::vector<std::shared_ptr<KorvoMasterData::MasterEquipment>> rows_;
};

TEST_F(EquipmentIconListGridScrollTest, EachCellShowsItsPieceWithoutActionsAndIsReboundAsTheGridMoves) {
    EquipmentIconListGridScrollView* grid = MakeGrid();
    grid->UpdateContents(Pieces(40));
    Frame();
    const std::vector<int> first = ShownIds(*grid);
    // Two visible rows of four make at least 8; the grid may keep more cells than that.
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first.front(), 10001);
    for (EquipmentIconListGridScrollCell* cell : grid->GetCellList()) {
        if (!cell->gameObject()->activeSelf()) continue;
        // Id and instance id are read from the same icon, so a cell rebound only in part would not
        // match: 10021 must come with "piece-20".
        EXPECT_EQ(cell->equipmentIcon->EquipmentData()->itemInstanceId,
                  "piece-" + std::to_string(cell->equipmentIcon->EquipmentId() - 10001));
    }
    const std::size_t made = grid->GetCellList().size();
    grid->JumpTo(20, 0.0f);
    Frame();
    const std::vector<int> later = ShownIds(*grid);
    ASSERT_FALSE(later.empty());
    // Item 20 starts row 5, counted from 0, and has the id 10001 + 20 = 10021.
    EXPECT_NE(std::find(later.begin(), later.end(), 10021), later.end());
    EXPECT_EQ(grid->GetCellList().size(), made) << "rebound, not made anew";
}

TEST_F(EquipmentIconListGridScrollTest, AnItemWithoutAPieceLeavesItsIconAsItWas) {
    EquipmentIconListGridScrollView* grid = MakeGrid();
    std::vector<EquipmentIconListGridScrollCellItem> items = Pieces(1);
    items.emplace_back(nullptr);
    auto noRow = std::make_shared<EquipmentIconInfo>();
    // Two kinds of empty item: one with no info at all, and one whose info was given no equipment
    // row.
    items.emplace_back(noRow);
    grid->UpdateContents(std::move(items));
    Frame();
    // The three cells are active, but the last two icons were never bound and report id 0.
    EXPECT_EQ(ShownIds(*grid), (std::vector<int>{10001, 0, 0}));
}

}  // namespace
