/*
 * Shows one reward through either an equipment icon or an item icon and handles taps on it. Awake
 * routes the button to OnClick, while Setup draws the reward and stores its values for later. A
 * tap runs the callback from SetClickCallback if there is one, and otherwise opens the detail
 * popup from the stored values. Setup drops the callback, so SetClickCallback has to come after
 * it.
 */
#include "outgame/common/rewards/RewardItemIcon.h"

#include <optional>

#include "engine/object/GameObject.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/UnitType.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

template <class Icon>
void Show(const engine::ObjectRef<Icon>& icon, bool shown) {
    if (Icon* part = icon.Get()) part->gameObject()->SetActive(shown);
}

}  // namespace

std::span<const OutGamePartsLoaderAttribute> RewardItemIcon::LoaderAttributes() {
    // Static storage keeps the returned span valid after the call.
    static constexpr OutGamePartsLoaderAttribute attributes[] = {{"M", "RewardItemIconM"}};
    return attributes;
}

void RewardItemIcon::Awake() {
    if (KorvoButton* tap = button.Get()) tap->CustomOnClickCallBack = [this] { OnClick(); };
}

void RewardItemIcon::Setup(int itemId, int unitType, int rarity, int amount, bool detailPopupEnabled,
                           AssetCrateReleaseLabel releaseLabel, bool isPickUp, bool isEquipmentLocked) {
    // Both are hidden first, so an icon set up again for another unit type does not keep the
    // earlier picture; for None neither is shown again.
    Show(itemIcon, false);
    Show(equipmentIcon, false);
    if (unitType == static_cast<int>(UnitType::Equipment)) {
        Show(equipmentIcon, true);
        const MasterDataManager* master = MasterDataManager::Instance();
        if (const auto* row = master ? master->GetEquipmentByWeaponID(itemId) : nullptr)
            if (EquipmentIconBase* icon = equipmentIcon.Get()) {
                icon->SetupOnlyElementAndEquipmentType(*row, rarity, amount);
                icon->SetLockMark(isEquipmentLocked);
            }
    } else if (unitType != static_cast<int>(UnitType::None)) {
        Show(itemIcon, true);
        if (ItemIconBase* icon = itemIcon.Get())
            icon->SetupByUnitType(itemId, unitType, amount, releaseLabel, false);
    }
    // Decides whether a tap reaches OnClick at all; a later SetClickCallback overrides it.
    if (KorvoButton* tap = button.Get()) tap->SetButtonEnable(detailPopupEnabled);
    if (engine::GameObject* highlight = pickUpHighlight.Get()) highlight->SetActive(isPickUp);
    itemId_ = itemId;
    unitType_ = unitType;
    rarity_ = rarity;
    amount_ = amount;
    // Clears a callback left from an earlier reward, which would otherwise replace this reward's
    // detail popup.
    clickCallback_ = nullptr;
}

void RewardItemIcon::SetClickCallback(std::function<void()> callback) {
    clickCallback_ = std::move(callback);
    // Enables the button even if Setup disabled it. An empty callback disables it, which also
    // turns off the detail popup.
    if (KorvoButton* tap = button.Get()) tap->SetButtonEnable(static_cast<bool>(clickCallback_));
}

void RewardItemIcon::OnClick() {
    if (clickCallback_) {
        clickCallback_();
        return;
    }
    // Stays without a value when detailPopupTitle is empty, so the popup call can tell "no title
    // given" from a title.
    std::optional<std::string> title;
    if (!detailPopupTitle.empty())
        title = GameTextStringExtensions::GetOutGameLocalizedString(detailPopupTitle);
    RewardPopupManager::OpenRewardDetailPopup(itemId_, unitType_, rarity_, amount_, title);
}
