/*
 * Reads a box's rewards from the master data, keeps how often each is picked and turns the picks
 * into a request. SelectBoxSelection starts with each count at 0 and changes counts only through
 * AmountChange, which holds the total within the maximum. The picked rows then go to the confirm
 * list, and SelectBoxRequestItems checks them against the master data again before they are sent.
 */
#include "outgame/common/selectbox/SelectBoxData.h"

#include <algorithm>
#include <numeric>

#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/ItemTables.h"

// The given count is written to each row alike. Absent master data gives an empty list, the same
// as a box without rows.
std::vector<SelectBoxConfirmPopupItemData> SelectBoxRows(int boxItemId, int selectCount) {
    std::vector<SelectBoxConfirmPopupItemData> rows;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* details = master ? master->GetSelectBoxDetails() : nullptr;
    if (!details) return rows;
    for (const KorvoMasterData::MasterSelectBoxDetail& detail : *details)
        if (detail.select_box_item_id == boxItemId)
            rows.push_back({detail.id, boxItemId, detail.item_id, detail.unit_type, detail.rarity,
                            detail.amount, selectCount});
    return rows;
}

// A count of 1 makes amount × count equal the amount held in a single box; the number of boxes
// goes to ItemNum only.
SelectBoxContentsPopupParam::SelectBoxContentsPopupParam(int itemId, int amount)
    : SelectBoxConfirmPopupParam(itemId, amount, SelectBoxRows(itemId, 1)) {
    IsViewContents = true;
}

SelectBoxSelection::SelectBoxSelection(const SelectBoxPopupParam& param)
    : selectMaxAmount_(param.SelectMaxAmount), rows_(SelectBoxRows(param.ItemId, 0)) {}

int SelectBoxSelection::GetAvailableIncreaseAmount() const {
    return selectMaxAmount_ - std::accumulate(rows_.begin(), rows_.end(), 0,
                                              [](int sum, const SelectBoxConfirmPopupItemData& row) {
                                                  return sum + row.selectCount;
                                              });
}

// The room already has this row's own picks taken off, so the row's upper limit is old + room.
// With a maximum of 5 and counts 2 and 1, the room is 2: an offset of +4 on the first row gives
// min(6, 4) = 4 and a total of 5, while -3 gives 0. A row out of range returns 0 and changes
// nothing.
int SelectBoxSelection::AmountChange(std::size_t row, int offset) {
    if (row >= rows_.size()) return 0;
    const int old = rows_[row].selectCount;
    const int room = GetAvailableIncreaseAmount();
    rows_[row].selectCount = std::min(std::max(old + offset, 0), old + room);
    return rows_[row].selectCount;
}

bool SelectBoxSelection::DecideEnabled() const {
    return std::ranges::any_of(rows_,
                               [](const SelectBoxConfirmPopupItemData& row) { return row.selectCount > 0; });
}

std::vector<SelectBoxConfirmPopupItemData> SelectBoxSelection::SelectedItems() const {
    std::vector<SelectBoxConfirmPopupItemData> picked;
    std::ranges::copy_if(rows_, std::back_inserter(picked),
                         [](const SelectBoxConfirmPopupItemData& row) { return row.selectCount != 0; });
    return picked;
}

// A reward of 50 picked 3 times shows 150.
int SelectBoxConfirmAmount(const SelectBoxConfirmPopupItemData& item) {
    return item.amount * item.selectCount;
}

std::vector<KorvoFunctionApp::SelectBox> SelectBoxRequestItems(
    const std::vector<SelectBoxConfirmPopupItemData>& items) {
    std::vector<KorvoFunctionApp::SelectBox> request;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* details = master ? master->GetSelectBoxDetails() : nullptr;
    if (!details) return request;
    for (const SelectBoxConfirmPopupItemData& item : items) {
        // The row id and the box must both match; an item that fails is left out and the others
        // still go. Without the table the request is empty.
        const bool hasRow =
            std::ranges::any_of(*details, [&item](const KorvoMasterData::MasterSelectBoxDetail& d) {
                return d.id == item.detailId && d.select_box_item_id == item.selectBoxItemId;
            });
        if (hasRow) request.push_back({item.detailId, item.selectCount});
    }
    return request;
}
