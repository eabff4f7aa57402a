#pragma once
// The common item icon of a reward. Partial: the amount and a placeholder face (a tile tinted by
// the unit type with the item id); the item art comes with the reward widgets' own screens.
#include "assets/AssetCrateReleaseLabel.h"
#include "outgame/ui/widgets/AmountIconBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemIconBase : public AmountIconBase {
  public:
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> idText;

    void SetupByUnitType(int id, int unitType, int count, AssetCrateReleaseLabel releaseLabel,
                         bool isAmountRed);
    int ItemId() const { return itemId_; }
    int UnitType() const { return unitType_; }

  private:
    int itemId_ = 0;
    int unitType_ = 0;
};

class ItemIcon : public ItemIconBase {};
