/*
 * Shows one reward on an item icon and keeps the whole list behind it for the popup its tap opens.
 */
#include "outgame/home/QuestRewardIcon.h"

#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/ItemIcon.h"

void QuestRewardIcon::SetData(int itemId, int unit_type, int rarity, int displayRewardNum) {
    if (itemList.empty()) itemList = {{itemId, unit_type, rarity, displayRewardNum}};
    if (KorvoButton* tap = button.Get()) tap->CustomOnClickCallBack = [this] { OpenPopup(); };
    if (ItemIcon* icon = itemIcon.Get())
        icon->SetupByUnitType(itemId, unit_type, displayRewardNum, AssetCrateReleaseLabel::Outgame, false);
}

void QuestRewardIcon::SetData(const std::vector<Reward>& rewards) {
    // Stored before the single-reward overload runs: that one fills itemList only when it is
    // empty, so here it draws the first reward and leaves the full list alone. An empty list
    // clears itemList and leaves the icon as it was.
    itemList = rewards;
    if (rewards.empty()) return;
    const auto& [itemId, unitType, rarity, amount] = rewards.front();
    SetData(itemId, unitType, rarity, amount);
}

void QuestRewardIcon::OpenPopup() {
    std::vector<RewardItemDetailPopupItemData> rows;
    for (const auto& [itemId, unitType, rarity, amount] : itemList)
        rows.push_back({itemId, unitType, rarity, amount, 0});
    QuestUtility::OpenRewardPopup("KEY_COMMON_DROPINFO", rows);
}
