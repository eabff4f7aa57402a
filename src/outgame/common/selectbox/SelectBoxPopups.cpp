/*
 * Connects the select-box popups' buttons to the counts and to the use of the box. A tap on plus
 * or minus goes from the cell to its owning popup, which changes the selection and then refreshes
 * the buttons of all cells, because they draw on one shared room. Decide passes a copy of the
 * picked rows to the confirm popup and waits for its answer. Each popup registers its result
 * object during Setup and sets the flag in it before closing, so closing in another way reports
 * the box as unused.
 */
#include "outgame/common/selectbox/SelectBoxPopups.h"

#include <numeric>
#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "outgame/common/rewards/ItemUtility.h"
#include "outgame/common/rewards/RewardItemIcon.h"
#include "outgame/common/selectbox/SelectBoxUse.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

using rewardlists::SetLabel;

std::string Description(int amount) {
    return OutGameText::KEY_SELECTBOX_DESCRIPTION.GetLocalizedString(std::to_string(amount));
}

}  // namespace

void SelectBoxRewardRow::ShowReward(int itemId, int unitType, int rarity, int amount) {
    // The first true lets a tap open the reward's detail; the two false values mean no pick-up
    // highlight and no equipment lock.
    if (RewardItemIcon* icon = itemIcon.Get())
        icon->Setup(itemId, unitType, rarity, amount, true, AssetCrateReleaseLabel::Outgame, false, false);
    SetLabel(itemName, ItemUtility::GetItemNameByUnitType(itemId, unitType));
}

// The buttons are wired once here, while the owner comes later with Setup; a tap before that ends
// at the owner check in AmountChange.
void SelectBoxCell::Awake() {
    if (KorvoButton* plus = plusButton.Get()) plus->CustomOnClickCallBack = [this] { OnPlus(); };
    if (KorvoButton* minus = minusButton.Get()) minus->CustomOnClickCallBack = [this] { OnMinus(); };
}

// Keeps the owner's address and the row index, not the count, which is asked of the owner each
// time. The owner must therefore outlive the cell's use.
void SelectBoxCell::Setup(const SelectBoxConfirmPopupItemData& reward, std::size_t row,
                          ISelectBoxCell& owner) {
    row_ = row;
    owner_ = &owner;
    ShowReward(reward.itemId, reward.unitType, reward.rarity, reward.amount);
}

int SelectBoxCell::SelectCount() const {
    return owner_ ? owner_->SelectCount(row_) : 0;
}

void SelectBoxCell::AmountChange(int offset) {
    if (!owner_) return;
    // Shows the count the owner returns, not the old one plus the offset, so a tap at a limit
    // leaves the label right. The owner is then refreshed as a whole: taking the last box must
    // disable plus on the other rows too.
    SetLabel(amountText, std::to_string(owner_->AmountChange(row_, offset)));
    owner_->UpdateButton();
}

void SelectBoxCell::UpdateButton() {
    if (!owner_) return;
    if (KorvoButton* plus = plusButton.Get()) plus->SetButtonEnable(owner_->GetAvailableIncreaseAmount() > 0);
    if (KorvoButton* minus = minusButton.Get()) minus->SetButtonEnable(SelectCount() > 0);
}

void SelectBoxPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    // A record of another type leaves the popup without a selection; the methods below then answer
    // 0 and decide does nothing.
    param_ = std::dynamic_pointer_cast<SelectBoxPopupParam>(param);
    if (!param_) return;
    result_ = std::make_shared<SelectBoxPopupResult>();
    SetPopupResult(result_);
    SetLabel(descriptionText, Description(param_->SelectMaxAmount));
    // The selection must exist before the cells, which are built from its rows and refer to them
    // by index.
    selection_.emplace(*param_);
    ClearRows();
    // The old pointers go together with the rows that ClearRows destroys; UpdateButton would
    // otherwise call into them.
    selectBoxCells_.clear();
    for (std::size_t row = 0; row < selection_->Rows().size(); ++row)
        if (SelectBoxCell* cell = AddRow<SelectBoxCell>()) {
            // The index is that of the selection's row, so it stays right even if an earlier row
            // got no cell.
            cell->Setup(selection_->Rows()[row], row, *this);
            selectBoxCells_.push_back(cell);
        }
    // Needs the finished cell list. With all counts at 0 it disables each minus and decide, and
    // enables plus if at least one box may be picked.
    UpdateButton();
    if (KorvoButton* decide = decideButton.Get())
        decide->CustomOnClickCallBack = [this] { OnClickDecideButton().Forget(); };
    LayoutRows();
    BeginScrollFixup();
}

int SelectBoxPopup::GetAvailableIncreaseAmount() const {
    return selection_ ? selection_->GetAvailableIncreaseAmount() : 0;
}

int SelectBoxPopup::AmountChange(std::size_t row, int offset) {
    return selection_ ? selection_->AmountChange(row, offset) : 0;
}

int SelectBoxPopup::SelectCount(std::size_t row) const {
    return selection_ && row < selection_->Rows().size() ? selection_->Rows()[row].selectCount : 0;
}

void SelectBoxPopup::UpdateButton() {
    for (SelectBoxCell* cell : selectBoxCells_)
        cell->UpdateButton();
    if (KorvoButton* decide = decideButton.Get())
        decide->SetButtonEnable(selection_ && selection_->DecideEnabled());
}

engine::Task<void> SelectBoxPopup::OnClickDecideButton() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups || !selection_) co_return;
    // The 0 is the box number, which is read only in view mode. SelectedItems returns copies, so
    // nothing in the confirm popup can alter the counts here.
    auto confirm =
        std::make_shared<SelectBoxConfirmPopupParam>(param_->ItemId, 0, selection_->SelectedItems());
    PopupControllerBase* popup =
        co_await popups->OpenPopupAsync(PopupDefinition::PopupCategory::SelectBoxConfirmPopup,
                                        std::move(confirm), GetCancellationTokenOnDestroy());
    if (!popup) co_return;
    std::shared_ptr<IResultPopup> answer =
        co_await popup->WaitUntilClosePopup(GetCancellationTokenOnDestroy());
    // A null answer, or one of another type, casts to null and counts as not used: this popup
    // stays open.
    const auto* used = dynamic_cast<const SelectBoxConfirmPopupResult*>(answer.get());
    if (!used || !used->IsUsedSelectBox) co_return;
    // Set before the close, so that whoever waits for this popup finds the flag in the result.
    result_->IsUsedSelectBox = true;
    co_await CloseActionAsync();
}

void SelectBoxConfirmPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    param_ = std::dynamic_pointer_cast<SelectBoxConfirmPopupParam>(param);
    if (!param_) return;
    result_ = std::make_shared<SelectBoxConfirmPopupResult>();
    SetPopupResult(result_);
    // Outside view mode the label keeps the template's text.
    if (param_->IsViewContents) SetLabel(descriptionText, Description(param_->ItemNum));
    ClearRows();
    // The icon shows the total over all picks, while Items keeps the separate counts that Submit
    // sends.
    for (const SelectBoxConfirmPopupItemData& item : param_->Items)
        if (SelectBoxConfirmCell* cell = AddRow<SelectBoxConfirmCell>())
            cell->Setup(item.itemId, item.unitType, item.rarity, SelectBoxConfirmAmount(item));
    if (KorvoButton* decide = decideButton.Get())
        decide->CustomOnClickCallBack = [this] { Submit().Forget(); };
    if (KorvoButton* cancel = cancelButton.Get()) cancel->CustomOnClickCallBack = [this] { Close(); };
    LayoutRows();
    BeginScrollFixup();
}

// Sends the same items the list was built from. On failure the flag stays false and the items are
// unchanged, so decide can be tapped again.
engine::Task<void> SelectBoxConfirmPopup::Submit() {
    if (!param_) co_return;
    const bool used = co_await SelectBoxUse::SubmitAsync(param_->ItemId, param_->Items);
    if (!used) co_return;
    result_->IsUsedSelectBox = true;
    co_await CloseActionAsync();
}
