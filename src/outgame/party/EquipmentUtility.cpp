#include "outgame/party/EquipmentUtility.h"

#include "outgame/characters/EquipmentSlotFields.h"

void EquipmentUtility::SetCharaEquipInstanceId(KorvoFunctionApp::CharaEquip& charaEquip,
                                               EquipmentType equipmentType, const std::string& instanceId) {
    if (auto* slot = EquipmentSlotFields::WornId(charaEquip,
                                                 static_cast<EquipmentSlotFields::Category>(equipmentType)))
        *slot = instanceId;
}

bool EquipmentUtility::IsDifferentFrom(const KorvoFunctionApp::CharaEquip* charaEquip1,
                                       const KorvoFunctionApp::CharaEquip* charaEquip2) {
    const auto id = [](const KorvoFunctionApp::CharaEquip* equip, EquipmentSlotFields::Category category) {
        if (!equip) return std::string();
        const auto& slot = *EquipmentSlotFields::WornId(*equip, category);
        return slot.value_or(std::string());
    };
    for (auto category : EquipmentSlotFields::kAllCategories)
        if (id(charaEquip1, category) != id(charaEquip2, category)) return true;
    return false;
}
