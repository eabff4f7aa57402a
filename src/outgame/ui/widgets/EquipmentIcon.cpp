#include "outgame/ui/widgets/EquipmentIcon.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/EquipmentTables.h"

void EquipmentIconBase::ShowEquipment(const KorvoMasterData::MasterEquipment& equipInfo, int count,
                                      int rarity, bool isAmountRed) {
    equipmentId_ = equipInfo.id;
    rarity_ = rarity;
    const float shade = 0.4f + 0.1f * static_cast<float>(std::clamp(rarity, 0, 5));
    if (engine::Image* image = iconImage.Get())
        image->SetColor(engine::Color(shade, shade * 0.8f, 0.3f, 1.0f));
    if (engine::Text* text = idText.Get()) text->SetText(std::to_string(equipInfo.id));
    SetAmount(count, isAmountRed);
}

void EquipmentIconBase::SetupOnlyElementAndEquipmentType(const KorvoMasterData::MasterEquipment& equipInfo,
                                                         int rarity, int amount) {
    ShowEquipment(equipInfo, amount, rarity, false);
}

void EquipmentIconBase::SetLockMark(bool locked) {
    if (engine::GameObject* mark = lockMark.Get()) mark->SetActive(locked);
}

void EquipmentIcon::SetUpWithCount(const KorvoMasterData::MasterEquipment& equipInfo, int count, int rarity,
                                   bool isAmountRed, int, int, bool, std::function<void()>,
                                   std::function<void()>, AssetCrateReleaseLabel) {
    ShowEquipment(equipInfo, count, rarity, isAmountRed);
}
