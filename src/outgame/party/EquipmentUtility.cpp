#include "outgame/party/EquipmentUtility.h"

#include <memory>

#include "outgame/characters/EquipmentSlotFields.h"

namespace {

bool SlotEquals(const std::shared_ptr<KorvoFunctionApp::ResonanceSlotData>& data,
                const std::shared_ptr<KorvoFunctionApp::ResonanceSlotData>& other) {
    if (data == other) return true;
    if (!data || !other) return false;
    return data->slot1 == other->slot1 && data->slot2 == other->slot2 && data->slot3 == other->slot3;
}

}  // namespace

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

bool EquipmentUtility::IsDifferentFrom(const KorvoFunctionApp::EquipmentResonanceData* equip1,
                                       const KorvoFunctionApp::EquipmentResonanceData* equip2) {
    if (!equip1 || !equip2) return equip1 != equip2;
    for (auto category : EquipmentSlotFields::kAllCategories)
        if (!SlotEquals(*EquipmentSlotFields::SlotRecord(*equip1, category),
                        *EquipmentSlotFields::SlotRecord(*equip2, category)))
            return true;
    return false;
}
