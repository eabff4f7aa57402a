/*
 * Chooses the popup that explains a reward, builds its record and hands both to the popup manager.
 * The tests run in a fixed order, the item's category before the unit type, and a reward that
 * passes none of them still gets a one-line popup, so the choice never comes out empty. The master
 * data decides between the cases; where it is not loaded, the select-box and equipment tests are
 * passed over. Merging the lines of a list popup is a separate step on that popup's own record.
 */
#include "outgame/common/rewards/RewardPopupManager.h"

#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ItemDefinitions.h"
#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/common/selectbox/SelectBoxData.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

using Category = PopupDefinition::PopupCategory;

// A linear search. The result points into the master table itself, and is null for an unknown id
// or an absent table.
const KorvoMasterData::MasterItem* ItemRow(const MasterDataManager& master, int itemId) {
    if (const auto* items = master.GetItemData())
        for (const KorvoMasterData::MasterItem& item : *items)
            if (item.id == itemId) return &item;
    return nullptr;
}

}  // namespace

std::vector<RewardItemDetailListPopupParam::RewardItemDetailInfo>
RewardItemDetailListPopupParam::MergedInfos() const {
    std::vector<RewardItemDetailInfo> merged;
    for (const RewardItemDetailInfo& info : Infos) {
        if (info.itemId == 0) continue;
        // Points into merged and is looked up afresh for each line, so the growth of the vector in
        // push_back cannot leave it dangling. Two lines of item 5 that agree in unit type, rarity
        // and lock, with counts 3 and 4, end as one cell of 7; if only one of them is locked, they
        // stay two cells.
        RewardItemDetailInfo* same = nullptr;
        for (RewardItemDetailInfo& group : merged)
            if (group.itemId == info.itemId && group.unitType == info.unitType &&
                group.rarity == info.rarity && group.locked == info.locked)
                same = &group;
        if (same)
            same->count += info.count;
        else
            merged.push_back(info);
    }
    return merged;
}

RewardDetailPopup RewardPopupManager::DetailPopupOf(int itemId, int unitType, int rarity, int amount,
                                                    const std::optional<std::string>& popupTitle) {
    // Only the two RewardItemDetailPopup cases below use the title; the select-box and equipment
    // records carry none.
    const std::string title =
        popupTitle && !popupTitle->empty()
            ? *popupTitle
            : GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_MISSION_REWARD);
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterItem* item = master ? ItemRow(*master, itemId) : nullptr;
    // Must come before the unit type tests, or a box given as another type would open that type's
    // popup.
    if (item && item->item_category == static_cast<int>(ItemCategory::SelectBox))
        return {Category::SelectBoxContentsPopup,
                std::make_shared<SelectBoxContentsPopupParam>(itemId, amount)};
    // The item id serves as the weapon id here. An id without an equipment row falls through to
    // the plain line at the end. The record keeps the row's address, not a copy, so the master
    // data has to outlive the popup.
    if (unitType == static_cast<int>(UnitType::Equipment) && master)
        if (const KorvoMasterData::MasterEquipment* equipment = master->GetEquipmentByWeaponID(itemId))
            return {Category::EquipmentSkillCheckPopup,
                    std::make_shared<MasterEquipmentSkillCheckPopupParam>(*equipment, rarity)};
    // The amount goes into the message alone; each candidate line has amount 0 and its own rate.
    // With no matching rows the popup still opens, with the message and an empty list.
    if (unitType == static_cast<int>(UnitType::DrawItem)) {
        std::vector<RewardItemDetailPopupItemData> lines;
        if (const auto* details = master ? master->GetMasterRandomItemDetails() : nullptr)
            for (const KorvoMasterData::MasterRandomItemDetail& detail : *details)
                if (detail.random_item_id == itemId)
                    lines.push_back({detail.item_id, detail.unit_type, detail.rarity, 0, detail.rate});
        std::string message =
            OutGameText::KEY_RANDOM_REWARD_MESSAGE.GetLocalizedString(std::to_string(amount));
        return {Category::RewardItemDetailPopup, std::make_shared<RewardItemDetailPopupParam>(
                                                     title, std::move(message), std::move(lines), true)};
    }
    // Rate 0 is a mere filler, as the last argument turns the rate display off.
    return {Category::RewardItemDetailPopup,
            std::make_shared<RewardItemDetailPopupParam>(
                title, "", std::vector<RewardItemDetailPopupItemData>{{itemId, unitType, rarity, amount, 0}},
                false)};
}

void RewardPopupManager::OpenRewardDetailPopup(int itemId, int unitType, int rarity, int amount,
                                               const std::optional<std::string>& popupTitle) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        engine::Debug::LogWarning("[RewardPopupManager] No popup manager: the reward detail is not shown");
        return;
    }
    RewardDetailPopup popup = DetailPopupOf(itemId, unitType, rarity, amount, popupTitle);
    // The log line is put together before the record is moved into OpenPopup, since the cast reads
    // it. For the select-box and equipment records the cast gives null and the line ends after the
    // category.
    std::string line = "[RewardPopupManager] " + std::string(EnumExtensions::GetName(popup.category));
    if (const auto* detail = dynamic_cast<const RewardItemDetailPopupParam*>(popup.param.get()))
        line += ": " + std::to_string(detail->Items.size()) + " lines";
    engine::Debug::Log(line);
    popups->OpenPopup(popup.category, std::move(popup.param));
}
