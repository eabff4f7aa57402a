#pragma once
// The shared equipment icon with an amount. Partial: the amount and a placeholder face (a tile
// tinted by rarity with the equipment id); awakening, level, selection and the tap actions are
// kept for the equipment screens.
#include <functional>

#include "assets/AssetCrateReleaseLabel.h"
#include "outgame/ui/widgets/AmountIconBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace KorvoMasterData {
class MasterEquipment;
}

class EquipmentIconBase : public AmountIconBase {
  public:
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> idText;
    // The lock mark; may be absent.
    engine::ObjectRef<engine::GameObject> lockMark;

    // The equipment's face at the rarity with the amount, as reward lists show it.
    void SetupOnlyElementAndEquipmentType(const KorvoMasterData::MasterEquipment& equipInfo, int rarity,
                                          int amount);
    void SetLockMark(bool locked);

    int EquipmentId() const { return equipmentId_; }
    int Rarity() const { return rarity_; }

  protected:
    void ShowEquipment(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                       bool isAmountRed);

  private:
    int equipmentId_ = 0;
    int rarity_ = 0;
};

class EquipmentIcon : public EquipmentIconBase {
  public:
    void SetUpWithCount(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                        bool isAmountRed, int awakened, int level, bool isSelected,
                        std::function<void()> onClickAction, std::function<void()> onLongTapAction,
                        AssetCrateReleaseLabel releaseLabel);
};
