/*
 * Fills the two reward popups and opens them as awaitable tasks. The static Open functions turn
 * reward lines into a parameter record and pass it to AwaitClose, which opens the popup through
 * PopupManager and waits for it to close. The popup's Setup reads the same record back through a
 * dynamic_cast, sets the texts and adds one RewardItemDetailCell per row. One line goes to the
 * single popup and several go to the list popup. In both Setups the rows are cleared, added, laid
 * out and then given the scroll fixup, in that order.
 */
#include "outgame/common/rewards/RewardItemDetailPopups.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/common/rewards/ItemUtility.h"
#include "outgame/common/rewards/RewardItemIcon.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "outgame/ui/text/ProjectDefinitionExtension.h"

namespace {

using Category = PopupDefinition::PopupCategory;
using PopupType = ProjectDefinition::ItemDetailPopupType;
using Info = RewardItemDetailListPopupParam::RewardItemDetailInfo;
using rewardlists::SetLabel;

// Shows the label with the text, or hides it when the text is empty.
void ShowText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) {
        shown->gameObject()->SetActive(!text.empty());
        shown->SetText(text);
    }
}

// Turns a fired token into an exception, so that cancellation passes up through the awaiting tasks
// instead of looking like a normal close.
void ThrowIfCancelled(const engine::CancellationToken& cancellation) {
    if (cancellation.IsCancellationRequested()) throw engine::OperationCanceledException();
}

// The record and the token are taken by value, so they live in the coroutine across its
// suspensions. Without a PopupManager, or when no popup is opened, the task ends normally with
// nothing shown.
engine::Task<void> AwaitClose(Category category, std::shared_ptr<OutGamePopupParamBase> param,
                              engine::CancellationToken cancellation) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) co_return;
    PopupControllerBase* popup = co_await popups->OpenPopupAsync(category, std::move(param), cancellation);
    if (!popup) co_return;
    // The token may have fired while the popup was opening; checking here avoids starting a wait
    // for a caller that has given up.
    ThrowIfCancelled(cancellation);
    co_await popup->WaitUntilClosePopup(cancellation);
    // Checked again because the wait may have ended with the token fired, which must not be taken
    // for a close.
    ThrowIfCancelled(cancellation);
}

}  // namespace

// The sign is written separately because the whole part loses it for small rates: -5 gives whole 0
// and hundredths 5, hence "-0.05%". The zero before a single digit keeps 1205 as "12.05%" and not
// "12.5%".
std::string RewardItemDetailCell::RateText(int rate) {
    const int whole = std::abs(rate) / 100;
    const int hundredths = std::abs(rate) % 100;
    return std::string(rate < 0 ? "-" : "") + std::to_string(whole) + "." + (hundredths < 10 ? "0" : "") +
           std::to_string(hundredths) + "%";
}

void RewardItemDetailCell::Setup(int itemId, int unitType, int rarity, int amount, int rate, bool rateDisplay,
                                 bool isLocked) {
    if (RewardItemIcon* icon = itemIcon.Get())
        icon->Setup(itemId, unitType, rarity, amount, false, AssetCrateReleaseLabel::Outgame, false,
                    isLocked);
    SetLabel(itemText, ItemUtility::GetItemNameByUnitType(itemId, unitType));
    if (engine::Text* label = rateText.Get()) {
        // The text is written even while the label is hidden.
        label->gameObject()->SetActive(rateDisplay);
        label->SetText(RateText(rate));
    }
}

void RewardItemDetailPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto* own = dynamic_cast<const RewardItemDetailPopupParam*>(param.get());
    if (!own) return;
    SetLabel(titleText, own->Title);
    ShowText(messageText, own->Message);
    // An empty text makes ShowText hide the caution, so it appears only together with the rates.
    ShowText(cautionText, own->RateDisplay ? GameTextStringExtensions::GetOutGameLocalizedString(
                                                 OutGameText::KEY_RANDOM_REWARD_CAUTION)
                                           : std::string());
    ClearRows();
    for (const RewardItemDetailPopupItemData& line : own->Items)
        if (RewardItemDetailCell* cell = AddRow<RewardItemDetailCell>())
            cell->Setup(line.ItemId, line.UnitType, line.Rarity, line.Amount, line.Rate, own->RateDisplay,
                        false);
    LayoutRows();
    BeginScrollFixup();
}

void RewardItemDetailListPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto* own = dynamic_cast<const RewardItemDetailListPopupParam*>(param.get());
    if (!own) return;
    // A title in the record wins over the one derived from its type.
    SetLabel(titleText, own->Title ? *own->Title : ProjectDefinitionExtension::GetTitleText(own->Type));
    // A message in the record wins over the type's own. With neither, as for a type not named
    // here, the label keeps the text it had.
    if (own->Message)
        SetLabel(messageText, *own->Message);
    else if (own->Type == PopupType::ReceivedPresent)
        SetLabel(messageText, GameTextStringExtensions::GetOutGameLocalizedString(
                                  OutGameText::KEY_PRESENT_BULK_RECEIVE_TITLE));
    else if (own->Type == PopupType::EventGacha || own->Type == PopupType::EventLottery)
        SetLabel(messageText, GameTextStringExtensions::GetOutGameLocalizedString(
                                  OutGameText::KEY_EVENT_GACHA_RESULT_MESSAGE));
    ClearRows();
    // Rows come from the merged lines, so there can be fewer of them than lines received. The list
    // has no rates, hence 0 with the rate display off.
    for (const Info& info : own->MergedInfos())
        if (RewardItemDetailCell* cell = AddRow<RewardItemDetailCell>())
            cell->Setup(info.itemId, info.unitType, info.rarity, info.count, 0, false, info.locked);
    LayoutRows();
    BeginScrollFixup();
}

engine::Task<void> RewardItemDetailPopup::OpenRewardItemDetailPopup(
    std::vector<KorvoFunctionApp::ProductRewardItem> items, engine::CancellationToken cancellation,
    PopupType popupType) {
    // Nothing to show counts as done, so the caller goes on without a popup.
    if (items.empty()) co_return;
    if (items.size() > 1) {
        co_await OpenRewardItemDetailListPopup(std::move(items), std::move(cancellation), popupType);
        co_return;
    }
    // Refers into items, which is the coroutine's own parameter and so stays alive through the
    // await below.
    const KorvoFunctionApp::ProductRewardItem& line = items.front();
    auto param = std::make_shared<RewardItemDetailPopupParam>(
        ProjectDefinitionExtension::GetTitleText(popupType), "",
        std::vector<RewardItemDetailPopupItemData>{
            {line.equipmentsID, line.unitType, line.rarity, line.amount, 0}},
        false);
    co_await AwaitClose(Category::RewardItemDetailPopup, std::move(param), std::move(cancellation));
}

engine::Task<void> RewardItemDetailPopup::OpenRewardItemDetailListPopup(
    std::vector<KorvoFunctionApp::ProductRewardItem> items, engine::CancellationToken cancellation,
    PopupType popupType) {
    const MasterDataManager* master = MasterDataManager::Instance();
    std::vector<Info> infos;
    for (const KorvoFunctionApp::ProductRewardItem& line : items) {
        // Only equipment is looked up; other unit types, a missing row or missing master data all
        // leave the line unlocked.
        const KorvoMasterData::MasterEquipment* equipment =
            line.unitType == static_cast<int>(UnitType::Equipment) && master
                ? master->GetEquipmentByWeaponID(line.equipmentsID)
                : nullptr;
        infos.push_back({line.equipmentsID, line.unitType, line.rarity, line.amount,
                         equipment && equipment->is_lock > 0});
    }
    // No title and no message are given, so the popup's Setup chooses both by popupType.
    auto param = std::make_shared<RewardItemDetailListPopupParam>(popupType, std::move(infos), std::nullopt,
                                                                  std::nullopt);
    co_await AwaitClose(Category::RewardItemDetailListPopup, std::move(param), std::move(cancellation));
}
