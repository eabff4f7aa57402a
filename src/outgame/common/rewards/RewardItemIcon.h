#pragma once
// The icon of one reward in every reward list: the item icon for most unit types, the equipment
// icon for equipment, nothing for None (an empty slot); an optional pick-up highlight; and a tap
// that opens the reward's detail (RewardPopupManager) or, once SetClickCallback gave one, runs
// the screen's own action. Pooled: each Setup redraws all it uses and replaces the tap action.
#include <functional>
#include <span>
#include <string>

#include "assets/AssetCrateReleaseLabel.h"
#include "assets/OutGamePartsLoader.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
}
class EquipmentIconBase;
class ItemIconBase;
class KorvoButton;

class RewardItemIcon : public OutGamePartsLoaderBase<RewardItemIcon> {
  public:
    // "M": the pooled size of the reward lists.
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes();

    // --- template ---
    engine::ObjectRef<ItemIconBase> itemIcon;
    engine::ObjectRef<EquipmentIconBase> equipmentIcon;
    engine::ObjectRef<KorvoButton> button;
    // The key of the detail popup's title; empty: the popup's own.
    std::string detailPopupTitle;
    // May be absent.
    engine::ObjectRef<engine::GameObject> pickUpHighlight;

    void Setup(int itemId, int unitType, int rarity, int amount, bool detailPopupEnabled,
               AssetCrateReleaseLabel releaseLabel, bool isPickUp, bool isEquipmentLocked);
    // The button takes taps exactly when `callback` is set; a tap then runs it instead of the
    // detail popup.
    void SetClickCallback(std::function<void()> callback);

    int ItemId() const { return itemId_; }
    int UnitType() const { return unitType_; }
    int Amount() const { return amount_; }

  protected:
    void Awake() override;

  private:
    void OnClick();

    int itemId_ = 0;
    int unitType_ = 0;
    int rarity_ = 0;
    int amount_ = 0;
    std::function<void()> clickCallback_;
};
