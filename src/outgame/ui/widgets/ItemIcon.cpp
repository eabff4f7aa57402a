#include "outgame/ui/widgets/ItemIcon.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::Color TileColor(int unitType) {
    switch (unitType) {
        case 1:  // virtual currency
            return engine::Color(0.95f, 0.8f, 0.3f, 1.0f);
        case 3:  // equipment
            return engine::Color(0.55f, 0.6f, 0.75f, 1.0f);
        case 7:  // player experience
            return engine::Color(0.45f, 0.8f, 0.45f, 1.0f);
        default:
            return engine::Color(0.45f, 0.55f, 0.85f, 1.0f);
    }
}

}  // namespace

void ItemIconBase::SetupByUnitType(int id, int unitType, int count, AssetCrateReleaseLabel,
                                   bool isAmountRed) {
    itemId_ = id;
    unitType_ = unitType;
    if (engine::Image* image = iconImage.Get()) image->SetColor(TileColor(unitType));
    if (engine::Text* text = idText.Get()) text->SetText(std::to_string(id));
    SetAmount(count, isAmountRed);
}
