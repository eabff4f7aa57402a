#pragma once
// The select-box popups' records and rules: a box spread over its rewards (one row per
// master_select_box_details row of the box, in table order), the confirm list and its request.
// Each picked reward carries its row's id to the request: two rows of one box may share an item id
// under different unit types, so a match by item id alone could send the wrong row.
#include <cstdint>
#include <memory>
#include <vector>

#include "backend/records/ItemUseRecords.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"

// One reward of a box and how many times it is picked.
struct SelectBoxConfirmPopupItemData {
    // The master_select_box_details row the reward comes from.
    int detailId = 0;
    int selectBoxItemId = 0;
    int itemId = 0;
    int unitType = 0;
    int rarity = 0;
    int amount = 0;
    int selectCount = 0;

    bool operator==(const SelectBoxConfirmPopupItemData&) const = default;
};

class SelectBoxPopupParam : public OutGamePopupParamBase {
  public:
    SelectBoxPopupParam(int itemId, int selectMaxAmount) : ItemId(itemId), SelectMaxAmount(selectMaxAmount) {}
    int ItemId;
    // The most picks allowed in total (the boxes held).
    int SelectMaxAmount;
};

class SelectBoxPopupResult : public IResultPopup {
  public:
    bool IsUsedSelectBox = false;
};

class SelectBoxConfirmPopupParam : public OutGamePopupParamBase {
  public:
    SelectBoxConfirmPopupParam(int itemId, int itemNum, std::vector<SelectBoxConfirmPopupItemData> items)
        : ItemId(itemId), ItemNum(itemNum), Items(std::move(items)) {}
    int ItemId;
    // Read in view mode only: the number of boxes the contents popup speaks of.
    int ItemNum;
    bool IsViewContents = false;
    std::vector<SelectBoxConfirmPopupItemData> Items;
};

// The contents popup's record: every reward of the box once (selectCount 1), in view mode. The
// contents popup offers no decide button: a decide would send every reward.
class SelectBoxContentsPopupParam : public SelectBoxConfirmPopupParam {
  public:
    SelectBoxContentsPopupParam(int itemId, int amount);
};

class SelectBoxConfirmPopupResult : public IResultPopup {
  public:
    bool IsUsedSelectBox = false;
};

// The counts of the select popup's rows: the boxes spread over the rewards.
class SelectBoxSelection {
  public:
    // The rows of the box (ItemId) from the master data, counts at 0.
    explicit SelectBoxSelection(const SelectBoxPopupParam& param);

    const std::vector<SelectBoxConfirmPopupItemData>& Rows() const { return rows_; }
    // SelectMaxAmount minus the picks so far.
    int GetAvailableIncreaseAmount() const;
    // The row's count becomes min(max(old + offset, 0), old + room); returns it.
    int AmountChange(std::size_t row, int offset);
    bool PlusEnabled(std::size_t row) const { return GetAvailableIncreaseAmount() > 0 && row < rows_.size(); }
    bool MinusEnabled(std::size_t row) const { return row < rows_.size() && rows_[row].selectCount > 0; }
    bool DecideEnabled() const;
    // The rows picked at least once, in row order.
    std::vector<SelectBoxConfirmPopupItemData> SelectedItems() const;

  private:
    int selectMaxAmount_;
    std::vector<SelectBoxConfirmPopupItemData> rows_;
};

// Every reward row of the box, in table order, each picked selectCount times.
std::vector<SelectBoxConfirmPopupItemData> SelectBoxRows(int boxItemId, int selectCount);
// The confirm list's icon amount of an item: amount × selectCount.
int SelectBoxConfirmAmount(const SelectBoxConfirmPopupItemData& item);
// The use request's list: one SelectBox (the item's row id, its count) per item that has a row,
// in item order.
std::vector<KorvoFunctionApp::SelectBox> SelectBoxRequestItems(
    const std::vector<SelectBoxConfirmPopupItemData>& items);
