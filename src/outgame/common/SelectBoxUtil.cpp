/*
 * Decides from the item master table whether a list of received ids includes a select box, and if
 * so opens a message popup and waits for it to close. The check runs first, so a list without a
 * box never reaches the popup manager.
 */
#include "outgame/common/SelectBoxUtil.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/log/Debug.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ItemDefinitions.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

bool SelectBoxUtil::ContainsSelectBox(const std::vector<int>& itemIds) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* items = master ? master->GetItemData() : nullptr;
    // Without item master data the answer is false, so the notice is skipped.
    if (!items) return false;
    // The outer scan is over the table, not the ids: the first select-box row whose id is listed
    // ends it, so repeated ids change nothing and an empty list gives false.
    return std::ranges::any_of(*items, [&itemIds](const KorvoMasterData::MasterItem& item) {
        return item.item_category == static_cast<int>(ItemCategory::SelectBox) &&
               std::ranges::find(itemIds, item.id) != itemIds.end();
    });
}

// itemIds is taken by value so that the coroutine owns its list and does not depend on the
// caller's.
engine::Task<void> SelectBoxUtil::DisplayMessagePopupIfSelectBoxInItems(
    std::vector<int> itemIds, engine::CancellationToken cancellation) {
    if (!ContainsSelectBox(itemIds)) co_return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        engine::Debug::LogWarning("[SelectBoxUtil] No popup manager: the select-box notice is not shown");
        co_return;
    }
    auto param = std::make_shared<MessagePopupParam>(
        GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_SELECTBOX_GET_TITLE),
        GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_SELECTBOX_GET_DESCRIPTION));
    PopupControllerBase* popup = co_await popups->OpenPopupAsync(PopupDefinition::PopupCategory::MessagePopup,
                                                                 std::move(param), cancellation);
    if (popup) co_await popup->WaitUntilClosePopup(cancellation);
}
